// Tanru of any length (up to 24 parts) through the long-tanru method, its
// lujvo and its names (cmevla), on rafsi of the real dictionary, made-up
// rafsi of every form and odd slots (raw bytes, codes that do not fit their
// letters), held against the other methods wherever they run:
// - FormAllLujvo (the exhaustive method) on a tanru of at most six parts
//   whose lujvo all fit in its 30 letters: the same list and count;
// - the small-tanru method, which must take exactly those tanru (with a
//   list of at most 32): the same list and count;
// - every choice of rafsi spelled one by one (SpellLujvo, SpellCmevla) and
//   ranked by a stable sort, where there are at most 4096 choices.
// Every word listed is the spelling of its own choice, with the score of
// its terms, best first; every name formed splits back (SplitCmevla) into
// its rafsi and hyphens.
//
// Bytes: the number of parts; the list's length (low three bits), names
// instead of lujvo (bit 3), the book's rule of la in names (bit 4); then
// each part: with its top bit, the five slots of the dictionary entry the
// next two bytes pick; else up to six rafsi, each a byte of form code
// (0 to 9) that with its bit 4 spells letters of the shape of that form
// from the next bytes, and without it takes up to five raw bytes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "morphology/cmevla.h"
#include "morphology/formation.h"
#include "morphology/long_tanru.h"
#include "morphology/lookups.h"
#include "morphology/small_tanru.h"

namespace {

using kv::fuzz::Require;

constexpr std::size_t MaxParts = 24;
constexpr std::uint64_t MaxChoicesSpelled = 4096;

kv::PartRafsi MadeUpRafsi(kv::fuzz::ByteReader& in) {
  static constexpr std::string_view Shapes[9] = {"",     "CVC",  "CCV",   "CVV",  "CVhV",
                                                 "CVCC", "CCVC", "CVCCV", "CCVCV"};
  static constexpr std::string_view Consonants = "bcdfgjklmnprstvxz";
  static constexpr std::string_view Vowels = "aeiouy";
  const std::uint8_t code = in.Byte();
  const auto form = static_cast<std::uint8_t>(code % 10);
  std::string text;
  if ((code & 0x10) != 0) {
    for (const char s : Shapes[form % 9]) {
      if (s == 'C') text += Consonants[in.Byte() % Consonants.size()];
      if (s == 'V') text += Vowels[in.Byte() % Vowels.size()];
      if (s == 'h') text += '\'';
    }
  } else {
    text = in.Take(in.Byte() % 6);
  }
  return kv::PartRafsi{kv::Text5(text), form};
}

kv::TanruPart ReadPart(kv::fuzz::ByteReader& in, const kv::Dictionary& dictionary) {
  const std::uint8_t head = in.Byte();
  kv::TanruPart part;
  if ((head & 0x80) != 0) {
    const auto pick = static_cast<std::uint16_t>(in.Int16());
    const kv::GismuEntry& e = dictionary.Entry(static_cast<std::int16_t>(1 + pick % dictionary.Count()));
    for (std::size_t k = 1; k <= kv::RafsiSlotCount; ++k)
      part.push_back(kv::PartRafsi{e.Rafsi[k], e.Form[k]});
    return part;
  }
  for (unsigned k = head % 7; k > 0; --k) part.push_back(MadeUpRafsi(in));
  return part;
}

struct Ranked {
  std::string word;
  int score = 0;
  bool operator==(const Ranked&) const = default;
};

std::vector<Ranked> Listed(const kv::LongFormation& f) {
  std::vector<Ranked> out;
  for (const kv::LongWord& w : f.Best) out.push_back({w.Word, w.Score});
  return out;
}

std::vector<std::uint16_t> ChoiceOf(const kv::LongWord& w) {
  std::vector<std::uint16_t> choice;
  for (const kv::LongWordPart& p : w.Parts) choice.push_back(p.Slot);
  return choice;
}

// The longest lujvo the tanru could form: each part's longest rafsi that
// may stand in its place, and a hyphen after each but the last.
std::size_t LongestPossible(std::span<const kv::TanruPart> parts) {
  std::size_t length = parts.size() - 1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::size_t longest = 0;
    for (const kv::PartRafsi& r : parts[i]) {
      if (kv::MayStandInLujvo(r, i + 1 == parts.size())) longest = std::max(longest, r.Rafsi.size());
    }
    length += longest;
  }
  return length;
}

std::uint64_t Choices(std::span<const kv::TanruPart> parts) {
  std::uint64_t n = 1;
  for (const kv::TanruPart& p : parts) {
    n *= p.size();
    if (n > MaxChoicesSpelled) return n;
  }
  return n;
}

// Every choice in the odometer's order (part 1 fastest), spelled, then the
// best listLength by a stable sort; formed counts them all.
template <typename Spell>
std::vector<Ranked> EveryChoice(std::span<const kv::TanruPart> parts, std::size_t listLength, Spell spell,
                                std::uint64_t& formed) {
  std::vector<Ranked> all;
  std::vector<std::uint16_t> choice(parts.size(), 0);
  for (;;) {
    if (const std::optional<kv::LongWord> w = spell(choice)) all.push_back({w->Word, w->Score});
    std::size_t i = 0;
    while (i < parts.size() && ++choice[i] == parts[i].size()) choice[i++] = 0;
    if (i == parts.size()) break;
  }
  formed = all.size();
  std::stable_sort(all.begin(), all.end(),
                   [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
  if (all.size() > listLength) all.resize(listLength);
  return all;
}

void CheckList(const kv::LongFormation& f, std::size_t listLength, std::size_t parts) {
  Require(f.Best.size() == std::min<std::uint64_t>(listLength, f.Formed),
          "as many listed as asked, or formed");
  for (std::size_t i = 0; i < f.Best.size(); ++i) {
    const kv::LongWord& w = f.Best[i];
    Require(i == 0 || f.Best[i - 1].Score >= w.Score, "best first");
    Require(w.Terms.Score() == w.Score, "the score is the sum of its terms");
    Require(w.Parts.size() == parts, "one rafsi for each part");
  }
}

void CompareWithRecord(const kv::ClusterTables& tables, std::span<const kv::TanruPart> parts,
                       const std::vector<Ranked>& got, std::uint64_t formed) {
  kv::TanruRecord record;
  kv::CandidateList list;
  kv::ClearTanru(record, list, kv::MaxTanruComponents);
  record.Count = static_cast<std::int16_t>(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      record.Components[i + 1].Rafsi[k + 1] = parts[i][k].Rafsi;
      record.Components[i + 1].Form[k + 1] = parts[i][k].Form;
    }
  }
  std::int16_t typedScore = 0;
  std::int16_t count = 0;
  kv::FormAllLujvo(tables, record, list, kv::Text80(), typedScore, count);
  std::vector<Ranked> expected;
  for (int j = 1; j <= list.Count; ++j) {
    const auto k = static_cast<std::size_t>(j);
    expected.push_back({list.Words[k].str(), list.Scores[k]});
  }
  Require(static_cast<std::uint64_t>(count) == formed, "the long method counts as FormAllLujvo does");
  Require(expected == got, "the long method lists as FormAllLujvo does");
}

void Lujvo(const kv::ClusterTables& tables, std::span<const kv::TanruPart> parts, std::size_t listLength) {
  kv::LongTanruFormer former(tables);
  const kv::LongFormation f = former.Lujvo(parts, listLength);
  CheckList(f, listLength, parts.size());
  for (const kv::LongWord& w : f.Best) {
    const std::optional<kv::LongWord> spelled = kv::SpellLujvo(tables, parts, ChoiceOf(w));
    Require(spelled && spelled->Word == w.Word && spelled->Score == w.Score,
            "a listed lujvo spells its choice");
  }
  const bool fitsTheRecord =
      parts.size() <= kv::MaxTanruComponents &&
      std::all_of(parts.begin(), parts.end(),
                  [](const kv::TanruPart& p) { return p.size() <= kv::RafsiSlotCount; }) &&
      LongestPossible(parts) <= 30;
  if (fitsTheRecord) {
    // FormAllLujvo keeps 32.
    const kv::LongFormation& all = listLength == kv::DefaultListLength ? f : former.Lujvo(parts);
    CompareWithRecord(tables, parts, Listed(all), all.Formed);
  }
  kv::SmallTanruFormer small(tables);
  const bool takes = fitsTheRecord && listLength <= kv::SmallTanruFormer::MaxListed;
  Require(small.Form(parts, listLength) == takes,
          "the small method takes the tanru FormAllLujvo forms whole");
  if (takes) {
    std::vector<Ranked> got;
    std::array<char, kv::SmallTanruFormer::MaxLetters> text{};
    for (std::size_t i = 0; i < small.Listed(); ++i)
      got.push_back({std::string(text.data(), small.Spell(i, text.data())), small.Score(i)});
    Require(small.Formed() == f.Formed && got == Listed(f), "the small method lists as the long one");
  }
  if (Choices(parts) == 0) {
    Require(f.Formed == 0, "a part with no rafsi forms no lujvo");
  } else if (Choices(parts) <= MaxChoicesSpelled) {
    std::uint64_t formed = 0;
    const std::vector<Ranked> expected = EveryChoice(
        parts, listLength, [&](const auto& choice) { return kv::SpellLujvo(tables, parts, choice); }, formed);
    Require(formed == f.Formed && expected == Listed(f), "the long method lists every choice ranked");
  }
}

void Cmevla(const kv::ClusterTables& tables, std::span<const kv::TanruPart> parts, std::size_t listLength,
            kv::NameRules rules) {
  const kv::LongFormation f = kv::FormCmevla(tables, parts, listLength, rules);
  CheckList(f, listLength, parts.size());
  for (const kv::LongWord& w : f.Best) {
    const std::optional<kv::LongWord> spelled = kv::SpellCmevla(tables, parts, ChoiceOf(w), rules);
    Require(spelled && spelled->Word == w.Word && spelled->Score == w.Score,
            "a listed name spells its choice");
    const std::optional<std::vector<kv::LongWordPart>> split = kv::SplitCmevla(tables, w.Word, rules);
    Require(split.has_value() && split->size() == w.Parts.size(), "a name formed splits back");
    for (std::size_t i = 0; i < w.Parts.size(); ++i) {
      Require((*split)[i].Rafsi == w.Parts[i].Rafsi && (*split)[i].Hyphen == w.Parts[i].Hyphen,
              "a name splits back into its rafsi and hyphens");
    }
  }
  if (Choices(parts) == 0) {
    Require(f.Formed == 0, "a part with no rafsi forms no name");
  } else if (Choices(parts) <= MaxChoicesSpelled) {
    std::uint64_t formed = 0;
    const std::vector<Ranked> expected = EveryChoice(
        parts, listLength, [&](const auto& choice) { return kv::SpellCmevla(tables, parts, choice, rules); },
        formed);
    Require(formed == f.Formed && expected == Listed(f), "the names listed are every choice ranked");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kv::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::fuzz::ByteReader in(data, size);
  const std::size_t n = 1 + in.Byte() % MaxParts;
  const std::uint8_t options = in.Byte();
  static constexpr std::size_t Lengths[8] = {0, 1, 2, 5, 32, 33, 100, 1000};
  const std::size_t listLength = Lengths[options & 7];
  std::vector<kv::TanruPart> parts;
  for (std::size_t i = 0; i < n; ++i) parts.push_back(ReadPart(in, lexicon.dictionary));
  if ((options & 8) != 0) {
    Cmevla(lexicon.clusters, parts, listLength, {.ForbidLaDoi = (options & 16) != 0});
  } else {
    Lujvo(lexicon.clusters, parts, listLength);
  }
  return 0;
}

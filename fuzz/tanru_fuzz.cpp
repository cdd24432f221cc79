// Forming the lujvo of a tanru from arbitrary words, both ways the programs
// do it: the machine-generate mode's (keywords only, GenerateLujvo) and
// korvantelix-cli make's, through the library surface (keywords or gismu,
// Engine::Make, opened with the gismu index as the CLI opens it).  The
// input is either texts separated by '+', or, after a leading '#', pairs of
// bytes that pick entries of the real dictionary, their keywords or, with
// the pair's top bit, their gismu, so that real tanru of any length are
// reached as well as words it does not know.  A lujvo formed must split
// back into rafsi of its own gismu; where the mode forms lujvo, the surface
// forms the same, and a tanru the surface forms is ranked best first.
//
// After a leading '!', tanru of up to 24 words as the surface alone takes
// them, each a keyword, a gismu or a rafsi in its notation (-lat-, lat-,
// -kerlo: of an entry, or made-up letters), with the options of make (how
// many listed or all, names, the book's rule of la, details): one byte of
// options, one of the number of words, one of the list's length, then
// three bytes a word.  The list is
// as long as asked, best first, each word spelled by its parts with the
// score of its terms, a rafsi given standing where it was given; the texts
// alone are the same words; and each lujvo formed (the first three and the
// last) is a canonical lujvo that Check reads into those rafsi and Split
// splits into them where the dictionary has them, each name a name that
// Check reads so and Split reads back into its rafsi.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_utils.h"
#include "fuzz_support.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "support/memory_text_file.h"
#include "words/words.h"

namespace {

using kv::fuzz::Require;

// A lujvo the rules formed splits back into one rafsi of each of its
// gismu, in order.  (Not always into its keywords: the five BROD- gismu
// share their four-letter form, which the index gives to the first.)
void ReadsBack(const kv::Lexicon& lexicon, const kv::Text30& word, const kv::TanruRecord& formedFrom) {
  kv::WorkingRecords work;
  kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
  work.TypedWord = word.view();
  kv::TurnError error;
  kv::TranslateLujvo(lexicon, work, error);
  Require(!error.ErrorFlag, "a formed lujvo splits without an error");
  Require(work.Tanru.Count == formedFrom.Count, "a formed lujvo splits into as many rafsi as it has gismu");
  for (int i = 1; i <= formedFrom.Count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    bool ofThisGismu = false;
    for (int slot = 1; slot <= kv::RafsiSlotCount; ++slot) {
      const kv::Text5& rafsi = formedFrom.Components[k].Rafsi[static_cast<std::size_t>(slot)];
      ofThisGismu = ofThisGismu || (!rafsi.empty() && rafsi == work.Tanru.Components[k].Rafsi[1]);
    }
    Require(ofThisGismu, "a formed lujvo splits back into rafsi of its own gismu");
  }
}

// A word of a tanru from three bytes: an entry's keyword or gismu, a rafsi
// of an entry or of made-up letters in one of the notation's places.
std::string NotationWord(kv::fuzz::ByteReader& in, const kv::Dictionary& dictionary, bool first, bool last) {
  const std::uint8_t kind = in.Byte();
  const auto pick = static_cast<std::uint16_t>(in.Int16());
  const kv::GismuEntry& e = dictionary.Entry(static_cast<std::int16_t>(1 + pick % dictionary.Count()));
  std::string rafsi;
  switch (kind % 6) {
    case 0: return std::string(e.Keyword.view());
    case 1: return std::string(e.Gismu.view());
    case 2:
    case 3:
    case 4:
      rafsi = kv::TrimRight(e.Rafsi[1 + (kind >> 3) % kv::RafsiSlotCount]).str();
      if (rafsi.empty()) rafsi = kv::TrimRight(e.Rafsi[5]).str();
      break;
    default: {
      static constexpr std::string_view Consonants = "bcdfgjklmnprstvxz";
      static constexpr std::string_view Vowels = "aeiou";
      static constexpr std::string_view Shapes[] = {"CVC",  "CCV",  "CVV",   "CV'V",
                                                    "CVCC", "CCVC", "CVCCV", "CCVCV"};
      std::uint16_t bits = pick;
      for (const char c : Shapes[(kind >> 3) % std::size(Shapes)]) {
        if (c == 'C') rafsi += Consonants[bits % Consonants.size()];
        if (c == 'V') rafsi += Vowels[bits % Vowels.size()];
        if (c == '\'') rafsi += c;
        bits = static_cast<std::uint16_t>(bits / 5 + 7 * bits);
      }
    }
  }
  // -lat- anywhere; lat- only first, -kerlo only last.
  if (first && (kind & 0x40) != 0) return rafsi + "-";
  if (last && (kind & 0x80) != 0) return "-" + rafsi;
  return "-" + rafsi + "-";
}

// Where a word is a rafsi given, the rafsi; else empty.
std::string GivenRafsi(std::string_view word) {
  if (!word.starts_with('-') && !word.ends_with('-')) return {};
  if (word.starts_with('-')) word.remove_prefix(1);
  if (word.ends_with('-')) word.remove_suffix(1);
  return std::string(word);
}

std::vector<std::string> RafsiOf(const std::vector<kv::words::Piece>& parts) {
  std::vector<std::string> rafsi;
  rafsi.reserve(parts.size());
  for (const kv::words::Piece& p : parts) rafsi.push_back(p.text);
  return rafsi;
}

std::vector<std::string> RafsiOf(const std::vector<kv::words::Part>& parts) {
  std::vector<std::string> rafsi;
  rafsi.reserve(parts.size());
  for (const kv::words::Part& p : parts) rafsi.push_back(p.rafsi);
  return rafsi;
}

// A word formed read back: by Check, and by Split where every rafsi is the
// dictionary's.
void ReadBack(kv::words::Engine& engine, const kv::words::Lujvo& formed, bool cmevla) {
  using kv::words::Kind;
  const std::vector<std::string> rafsi = RafsiOf(formed.parts);
  if (formed.word.size() > kv::words::Engine::MaxCheckLetters) return;
  const kv::words::Result<kv::words::Checked> checked = engine.Check(formed.word);
  Require(checked.Ok(), "a word formed is checked");
  const kv::words::Checked& c = checked.Value();
  Require(c.kind == (cmevla ? Kind::Cmevla : Kind::Lujvo), "a word formed is a lujvo, or a name");
  // A name of one rafsi that no entry has is read without parts.
  const bool partsSaid = !c.parts.empty() || !cmevla || rafsi.size() > 1;
  Require(!partsSaid || RafsiOf(c.parts) == rafsi,
          "check reads a word formed into the rafsi it was formed of");
  if (!cmevla) Require(c.canonical, "a lujvo formed is canonical");
  bool known = true;
  for (const kv::words::Piece& p : c.parts) known = known && !p.gismu.empty();
  if (!known || formed.word.size() > 80) return;
  kv::words::SplitWord split;
  const std::optional<kv::words::Error> refused = engine.Split(formed.word, split, {.compareBest = false});
  if (cmevla) {
    // A name of one rafsi is no lujvo's shape: split names it, without parts.
    Require(refused && split.kind == Kind::Cmevla, "split says a name formed is a name");
    Require(rafsi.size() < 2 || RafsiOf(split.lujvo.parts) == rafsi,
            "split reads a name formed of two rafsi or more back into them");
  } else {
    Require(!refused && split.canonical && RafsiOf(split.lujvo.parts) == rafsi,
            "a lujvo formed of the dictionary's rafsi splits back into them, canonical");
    Require(split.lujvo.score == formed.score, "a lujvo formed splits with its score");
  }
}

void NotationTanru(kv::fuzz::ByteReader& in) {
  kv::words::Engine& engine = kv::fuzz::RealEngine();
  const kv::Dictionary& dictionary = kv::fuzz::RealLexicon().dictionary;
  const std::uint8_t flags = in.Byte();
  const std::size_t n = 1 + in.Byte() % 24;
  static constexpr std::size_t Lengths[] = {0, 1, 2, 5, 32, 33, 100, 1000};
  kv::words::MakeOptions options;
  options.list = Lengths[in.Byte() % std::size(Lengths)];
  options.all = (flags & 1) != 0;
  options.cmevla = (flags & 2) != 0;
  options.details = (flags & 8) == 0;
  engine.SetRules({.bookNames = (flags & 4) != 0});
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < n; ++i) texts.push_back(NotationWord(in, dictionary, i == 0, i + 1 == n));
  const std::vector<std::string_view> words(texts.begin(), texts.end());

  kv::words::Ranking ranking;
  const std::optional<kv::words::Error> refused = engine.Make(words, ranking, options);
  kv::words::RankedWords ranked;
  const std::optional<kv::words::Error> rankedRefused = engine.Make(words, ranked, options);
  Require(refused.has_value() == rankedRefused.has_value(), "the texts alone are refused alike");
  if (refused) {
    Require(!refused->message.empty() && refused->message == rankedRefused->message, "a refusal says why");
    return;
  }
  Require(ranking.tanru.size() == n, "one entry for each word");
  Require(ranking.formed == ranked.formed && ranking.lujvo.size() == ranked.words.size(),
          "the texts alone count and list as many");
  const std::uint64_t wanted =
      options.all ? ranking.formed : std::min<std::uint64_t>(options.list, ranking.formed);
  Require(ranking.lujvo.size() == wanted, "as many listed as asked for, or all");
  for (std::size_t j = 0; j < ranking.lujvo.size(); ++j) {
    const kv::words::Lujvo& l = ranking.lujvo[j];
    Require(l.word == ranked.Text(ranked.words[j]) && l.score == ranked.words[j].score,
            "the texts alone are the same words in the same order");
    Require(j == 0 || ranking.lujvo[j - 1].score >= l.score, "best first");
    if (!options.details) continue;
    Require(l.parts.size() == n, "a rafsi for each word");
    std::string spelled;
    for (std::size_t i = 0; i < n; ++i) {
      spelled += l.parts[i].rafsi + l.parts[i].hyphen;
      const std::string given = GivenRafsi(words[i]);
      // A name may end in a five-letter rafsi without its vowel.
      const bool cut =
          options.cmevla && i + 1 == n && given.size() == 5 && l.parts[i].rafsi == given.substr(0, 4);
      Require(given.empty() || l.parts[i].rafsi == given || cut, "a rafsi given stands where it was given");
    }
    Require(spelled == l.word, "the rafsi and hyphens spell the word");
    const kv::words::ScoreTerms& t = l.terms;
    Require(
        t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points ==
            l.score,
        "the score is the sum of its terms");
  }
  if (!options.details) return;
  // The lujvo are read back after the list, whose texts the engine's next calls may reuse.
  const std::vector<kv::words::Lujvo> listed = ranking.lujvo;
  for (std::size_t j = 0; j < listed.size(); ++j) {
    if (j < 3 || j + 1 == listed.size()) ReadBack(engine, listed[j], options.cmevla);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kv::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::fuzz::ByteReader in(data, size);
  if (size > 0 && data[0] == '!') {
    in.Byte();
    NotationTanru(in);
    return 0;
  }
  std::vector<std::string> texts;
  if (size > 0 && data[0] == '#') {
    in.Byte();
    while (!in.Empty() && texts.size() < 8) {
      const auto pick = static_cast<std::uint16_t>(in.Int16());
      const kv::GismuEntry& entry =
          lexicon.dictionary.Entry(1 + (pick & 0x7FFF) % lexicon.dictionary.Count());
      texts.emplace_back((pick & 0x8000) != 0 ? entry.Gismu.view() : entry.Keyword.view());
    }
  } else {
    while (!in.Empty() && texts.size() < 10) texts.emplace_back(in.Until('+'));
  }
  const std::vector<std::string_view> keywords(texts.begin(), texts.end());

  kv::WorkingRecords work;
  const kv::TanruRecord& tanru = work.Tanru;
  const kv::CandidateList& candidates = work.Candidates;
  const std::int16_t& lujvoFormedCount = work.LujvoFormedCount;
  kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
  kv::TurnError error;
  kv::TakeKeywords(keywords, work.Tanru, error);
  kv::GenerateLujvo(lexicon, work, error);
  Require(error.ErrorFlag == !error.ErrorText.empty(), "an error comes with its text, and only an error");
  Require(tanru.Count <= kv::MaxTanruComponents, "at most six components");
  Require(candidates.Count >= 0 && candidates.Count <= kv::MaxCandidates, "at most 32 lujvo kept");
  Require(lujvoFormedCount < 0 || candidates.Count <= lujvoFormedCount, "no more kept than formed");
  for (int i = 1; i <= candidates.Count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Require(!candidates.Words[k].empty(), "every kept lujvo has letters");
    Require(i == 1 || candidates.Scores[k - 1] >= candidates.Scores[k], "best first");
    // The best and the last kept are read back; all 32 would slow the run tenfold.
    if (i == 1 || i == candidates.Count) ReadsBack(lexicon, candidates.Words[k], tanru);
  }

  kv::MemoryTextFile file(kv::fuzz::RealDictionaryBytes());
  kv::words::Result<kv::words::Engine> opened =
      kv::words::Engine::Open(file, "RAFDATA.ENG", {.split = false, .make = true});
  Require(opened.Ok(), "the surface opens the real dictionary");
  const kv::words::Result<kv::words::Ranking> made = opened.Value().Make(keywords);
  // The surface takes the words without the blanks around them, and refuses
  // one longer than a keyword rather than cut it.
  bool asTheModeTakesThem = true;
  for (const std::string_view word : keywords) {
    asTheModeTakesThem =
        asTheModeTakesThem && word.size() <= kv::Text20::Capacity && word == kv::TrimBlanks(word);
  }
  if (!error.ErrorFlag && asTheModeTakesThem) {
    Require(made.Ok(), "the surface forms the lujvo of a tanru of keywords the mode forms");
    const kv::words::Ranking& ranking = made.Value();
    Require(ranking.formed == static_cast<std::uint64_t>(lujvoFormedCount),
            "the surface counts as many lujvo as the mode");
    Require(ranking.lujvo.size() == static_cast<std::size_t>(candidates.Count), "the surface lists as many");
    for (int i = 1; i <= candidates.Count; ++i) {
      const kv::words::Lujvo& l = ranking.lujvo[static_cast<std::size_t>(i - 1)];
      Require(l.word == candidates.Words[static_cast<std::size_t>(i)].view() &&
                  l.score == candidates.Scores[static_cast<std::size_t>(i)],
              "the surface lists the mode's lujvo in the mode's order");
    }
  }
  if (made) {
    const kv::words::Ranking& ranking = made.Value();
    Require(ranking.lujvo.size() <= kv::MaxCandidates, "at most 32 lujvo listed");
    for (std::size_t j = 1; j < ranking.lujvo.size(); ++j) {
      Require(ranking.lujvo[j - 1].score >= ranking.lujvo[j].score, "the surface lists best first");
    }
    for (const kv::words::Lujvo& l : ranking.lujvo) {
      Require(l.parts.size() == ranking.tanru.size(), "each listed lujvo has a rafsi for each word");
    }
  } else {
    Require(!made.Failure().message.empty(), "a refusal says why");
  }
  return 0;
}

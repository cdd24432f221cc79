// Engine::Make: a tanru of words and rafsi read into its parts, and its
// lujvo or names formed by the method that gives the full-screen program's
// list where that program would form the tanru, and by the long method
// wherever it would not.
#include <algorithm>
#include <array>
#include <string>

#include "base/text_utils.h"
#include "base/turn_error.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"
#include "morphology/rafsi_notation.h"
#include "morphology/typed_word.h"
#include "words/engine_state.h"
#include "words/words.h"

namespace kv::words {

namespace {

// The longest word of a tanru (a longer one would be cut to fit the keyword's field).
constexpr std::size_t MaxTanruWordLetters = Text20::Capacity;

bool IsRafsiNotation(std::string_view word) { return word.starts_with('-') || word.ends_with('-'); }

// The words of a tanru as the dictionary knows them, for the rafsi notation's reader.
class EngineWords : public TanruWordSource {
 public:
  explicit EngineWords(Engine::State& state) : state_(state) {}

  [[nodiscard]] std::optional<TanruPart> RafsiOfWord(std::string_view word) const override {
    const std::int16_t e = Find(word);
    if (e == 0) return std::nullopt;
    TanruPart part;
    AssignPart(state_.Dict().Entry(e), part);
    return part;
  }
  [[nodiscard]] std::optional<std::uint8_t> FormOfRafsi(std::string_view rafsi) const override {
    const std::int16_t e = state_.EntryOfRafsi(rafsi);
    if (e == 0) return std::nullopt;
    const GismuEntry& entry = state_.Dict().Entry(e);
    for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
      if (entry.Rafsi[k] == rafsi) return entry.Form[k];
    }
    return std::nullopt;
  }

  // The entry of a word: its keyword or gismu in any case, else the gismu
  // or cmavo as people type it (’ or h for ', capitals).
  [[nodiscard]] std::int16_t Find(std::string_view word) const {
    // Every word of a tanru has at most 20 characters.
    std::array<char, Text20::Capacity> upper{};
    const std::size_t length = std::min(word.size(), upper.size());
    std::transform(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(length), upper.begin(),
                   [](char c) { return ToUpper(c); });
    Text20 capitals;
    capitals.AssignPrefix(upper, length);
    if (const std::int16_t e = state_.EntryOfWord(capitals.view()); e != 0) return e;
    const TypedWord typed = NormaliseTypedWord(word);
    if (!typed.Clean() || typed.Text.empty() || typed.Text.size() > Text5::Capacity) return 0;
    const Text80 typedCapitals = ToUpper(typed.Text);
    if (typedCapitals.view() == capitals.view()) return 0;
    return state_.EntryOfWord(typedCapitals.view());
  }

 private:
  Engine::State& state_;
};

std::string Missing(std::string_view word) {
  std::string message = "Cannot find \"";
  message += ToUpper(word).view();
  message += "\" in the dictionary";
  std::string lower(word);
  for (char& c : lower) c = ToLower(c);
  return WithCmavoHint(std::move(message), lower, false);
}

// The parts of the tanru into state.parts and their entries into
// state.entries; the error of the first word refused.
std::optional<Error> ReadTanru(Engine::State& s, std::span<const std::string_view> words) {
  const EngineWords source(s);
  s.entries.resize(words.size());
  s.partsAreEntries = false;
  if (std::none_of(words.begin(), words.end(), IsRafsiNotation)) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::int16_t e = source.Find(words[i]);
      if (e == 0) return Error{Missing(words[i])};
      s.entries[i] = e;
    }
    s.partsAreEntries = true;
    return std::nullopt;
  }
  s.parts.resize(words.size());
  const ParsedTanru parsed = ParseTanruWords(s.lexicon.clusters, words, source);
  if (!parsed.Error.empty()) {
    const std::string_view refused = words[parsed.Words.size()];
    return Error{IsRafsiNotation(refused) ? parsed.Error : Missing(refused)};
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const TanruWord& w = parsed.Words[i];
    s.parts[i] = w.Part;
    if (w.Place == RafsiPlace::NotRafsi) {
      s.entries[i] = source.Find(words[i]);
    } else {
      s.entries[i] = w.KnownRafsi ? s.EntryOfRafsi(w.Text) : std::int16_t{0};
    }
  }
  return std::nullopt;
}

// FormAllLujvo's list for a tanru of at most six parts whose lujvo may pass
// 30 letters, where it cuts them.
void FormByRecord(Engine::State& s, std::size_t list, bool details, Ranking& into) {
  const std::vector<TanruPart>& parts = s.Parts();
  WorkingRecords& w = s.work;
  ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
  w.TypedWord.Clear();
  w.TypedWordScore = 0;
  w.Tanru.Count = static_cast<std::int16_t>(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    TanruComponent& c = w.Tanru.Components[i + 1];
    for (std::size_t k = 0; k < parts[i].size() && k < RafsiSlotCount; ++k) {
      c.Rafsi[k + 1] = parts[i][k].Rafsi;
      c.Form[k + 1] = parts[i][k].Form;
    }
  }
  FormAllLujvo(s.lexicon.clusters, w.Tanru, w.Candidates, w.TypedWord, w.TypedWordScore, w.LujvoFormedCount);
  into.formed = static_cast<std::uint64_t>(w.LujvoFormedCount);
  const std::size_t listed = std::min<std::size_t>(list, static_cast<std::size_t>(w.Candidates.Count));
  ResizeKeeping(into.lujvo, listed, s.spareLujvo);
  for (std::size_t j = 0; j < listed; ++j) {
    FillFromCandidates(w.Tanru, w.Candidates, static_cast<int>(j + 1), into.lujvo[j]);
    if (!details) {
      into.lujvo[j].parts.clear();
      into.lujvo[j].terms = ScoreTerms{};
    }
  }
}

// The words trimmed and read into the tanru's parts, and how long a list
// the options ask for; the error of a tanru refused.
std::optional<Error> ReadTanruOf(Engine::State& s, std::span<const std::string_view> given,
                                 const MakeOptions& options, std::size_t& list) {
  if (!s.uses.make) return Error{"the engine was opened without make"};
  std::vector<std::string_view>& words = s.words;
  words.clear();
  for (std::string_view w : given) {
    const std::string_view trimmed = TrimBlanks(w);
    if (trimmed.size() > MaxTanruWordLetters) {
      return Error{"Longer than " + std::to_string(MaxTanruWordLetters) + " characters: \"" +
                   std::string(trimmed) + "\""};
    }
    if (!trimmed.empty()) words.push_back(trimmed);
  }
  if (words.empty()) return Error{"No words entered"};
  if (words.size() == 1 && !options.cmevla) return Error{"A lujvo must be made of more than one gismu"};
  if (auto error = ReadTanru(s, words)) return error;
  list = options.list;
  if (options.all) {
    const LongFormation& counted =
        options.cmevla ? s.Longer().Cmevla(s.Parts(), 0, s.Names()) : s.Longer().Lujvo(s.Parts(), 0);
    if (counted.Formed > MakeOptions::MaxAll) {
      return Error{"The tanru forms " + std::to_string(counted.Formed) +
                   (options.cmevla ? " names" : " lujvo") + ", more than the " +
                   std::to_string(MakeOptions::MaxAll) + " that can be listed"};
    }
    list = static_cast<std::size_t>(counted.Formed);
  }
  return std::nullopt;
}

// The small-tanru method, where it forms the tanru as FormAllLujvo does.
bool FormSmall(Engine::State& s, const MakeOptions& options, std::size_t list) {
  const std::size_t n = s.entries.size();
  if (options.cmevla || n > SmallTanruFormer::MaxParts || list > SmallTanruFormer::MaxListed) return false;
  SmallTanruFormer& small = s.Small();
  if (!s.partsAreEntries) return small.Form(s.parts, list);
  // Every entry prepared before any is pointed at: preparing one may move the others.
  for (std::size_t i = 0; i < n; ++i) s.PrepareEntry(s.entries[i]);
  std::array<const SmallTanruFormer::PreparedPart*, SmallTanruFormer::MaxParts> prepared{};
  for (std::size_t i = 0; i < n; ++i) prepared[i] = &s.PreparedEntry(s.entries[i]);
  return small.Form(std::span<const SmallTanruFormer::PreparedPart* const>(prepared.data(), n), list);
}

// The ranking of the tanru, without the glossary's listings.
std::optional<Error> MakeWithoutMeanings(Engine::State& s, std::span<const std::string_view> given,
                                         Ranking& into, const MakeOptions& options) {
  std::size_t list = 0;
  if (auto error = ReadTanruOf(s, given, options, list)) return error;
  const std::size_t n = s.entries.size();
  into.tanru.resize(n);
  for (std::size_t i = 0; i < n; ++i) AssignEntry(s.Dict(), s.entries[i], into.tanru[i]);

  if (FormSmall(s, options, list)) {
    const SmallTanruFormer& small = s.Small();
    into.formed = small.Formed();
    ResizeKeeping(into.lujvo, small.Listed(), s.spareLujvo);
    std::array<char, SmallTanruFormer::MaxLetters> text{};
    for (std::size_t i = 0; i < small.Listed(); ++i) {
      Lujvo& out = into.lujvo[i];
      if (options.details) {
        FillSmallLujvo(small, i, out);
      } else {
        out.word.assign(text.data(), small.Spell(i, text.data()));
        out.score = small.Score(i);
        out.parts.clear();
        out.terms = ScoreTerms{};
      }
    }
    return std::nullopt;
  }
  // Only lujvo that may pass 30 letters bring the small method to decline
  // a tanru of six parts or fewer: FormAllLujvo cuts those.
  const std::vector<TanruPart>& parts = s.Parts();
  const bool smallEnough =
      std::all_of(parts.begin(), parts.end(), [](const TanruPart& p) { return p.size() <= RafsiSlotCount; });
  if (!options.cmevla && n <= MaxTanruComponents && smallEnough && list <= SmallTanruFormer::MaxListed) {
    FormByRecord(s, list, options.details, into);
    return std::nullopt;
  }
  const LongFormation& formed =
      options.cmevla ? s.Longer().Cmevla(parts, list, s.Names()) : s.Longer().Lujvo(parts, list);
  into.formed = formed.Formed;
  ResizeKeeping(into.lujvo, formed.Best.size(), s.spareLujvo);
  for (std::size_t i = 0; i < formed.Best.size(); ++i)
    FillLujvo(formed.Best[i], options.details, into.lujvo[i]);
  return std::nullopt;
}

}  // namespace

Result<Ranking> Engine::Make(std::span<const std::string_view> words, const MakeOptions& options) {
  Ranking ranking;
  if (auto error = Make(words, ranking, options)) return *std::move(error);
  return ranking;
}

Result<Ranking> Engine::Make(std::initializer_list<std::string_view> words, const MakeOptions& options) {
  return Make(std::span<const std::string_view>(words.begin(), words.size()), options);
}

std::optional<Error> Engine::Make(std::span<const std::string_view> given, Ranking& into,
                                  const MakeOptions& options) {
  State& s = *state_;
  if (auto error = MakeWithoutMeanings(s, given, into, options)) return error;
  const Glossary* glossary = s.glossary ? &*s.glossary : nullptr;
  for (Lujvo& lujvo : into.lujvo) FillListings(glossary, lujvo.word, lujvo.listings);
  return std::nullopt;
}

std::optional<Error> Engine::Make(std::span<const std::string_view> given, RankedWords& into,
                                  const MakeOptions& options) {
  State& s = *state_;
  std::size_t list = 0;
  if (auto error = ReadTanruOf(s, given, options, list)) return error;
  into.words.clear();
  if (FormSmall(s, options, list)) {
    const SmallTanruFormer& small = s.Small();
    into.formed = small.Formed();
    const std::size_t room = small.Listed() * SmallTanruFormer::MaxLetters;
    if (into.letters.size() < room) into.letters.resize(room);
    std::uint32_t used = 0;
    for (std::size_t i = 0; i < small.Listed(); ++i) {
      const auto length = static_cast<std::uint32_t>(small.Spell(i, into.letters.data() + used));
      into.words.push_back(RankedWords::Word{used, length, small.Score(i)});
      used += length;
    }
    return std::nullopt;
  }
  // The other methods give their words whole; their texts are copied.
  MakeOptions plain = options;
  plain.details = false;
  Ranking& ranking = s.ranking;
  if (auto error = MakeWithoutMeanings(s, given, ranking, plain)) return error;
  into.formed = ranking.formed;
  std::size_t room = 0;
  for (const Lujvo& l : ranking.lujvo) room += l.word.size();
  if (into.letters.size() < room) into.letters.resize(room);
  std::uint32_t used = 0;
  for (const Lujvo& l : ranking.lujvo) {
    std::copy(l.word.begin(), l.word.end(), into.letters.begin() + used);
    into.words.push_back(RankedWords::Word{used, static_cast<std::uint32_t>(l.word.size()), l.score});
    used += static_cast<std::uint32_t>(l.word.size());
  }
  return std::nullopt;
}

}  // namespace kv::words

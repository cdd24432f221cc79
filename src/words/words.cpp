#include "words/words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "base/text_utils.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"
#include "lexicon/dictionary_checks.h"
#include "lexicon/glossary.h"
#include "morphology/engine.h"
#include "morphology/formed_lujvo.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"
#include "morphology/translation.h"
#include "platform/text_file.h"
#include "words/cmavo_rafsi.h"

namespace kv::words {

namespace {

// The longest lujvo the split reads, and the longest word of a tanru (a
// longer one would be cut to fit the keyword's field).
constexpr std::size_t MaxLujvoLetters = Text80::Capacity;
constexpr std::size_t MaxTanruWordLetters = Text20::Capacity;

Form FormOf(std::uint8_t code) { return {code, FormInfo(code).Name}; }

constexpr std::array<FormScoring, 8> FormTable = [] {
  std::array<FormScoring, 8> table{};
  for (std::size_t k = 0; k < table.size(); ++k) {
    const RafsiFormInfo& info = RafsiForms[k + 1];
    table[k] = {{info.Code, info.Name}, info.Weight, info.Vowels, info.Apostrophe};
  }
  return table;
}();

// A text into a string of a result whose buffer is reused: for the short
// texts of a ranking a resize, which seldom grows the buffer, and a copy
// cost less than assign's general case.
void Copy(std::string& out, std::string_view text) {
  const std::size_t n = text.size();
  out.resize(n);
  char* to = out.data();
  const char* from = text.data();
  // Two copies of a fixed size that overlap cover the text: no call for it.
  if (n >= 16 && n <= 32) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8 && n < 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else {
    std::memcpy(to, from, n);
  }
}

// The dictionary keeps gismu in capitals; lojban is written in small letters.
void CopyLower(std::string& out, std::string_view text) {
  out.resize(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    out[k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

ScoreTerms TermsOfScore(const kv::ScoreTerms& t) {
  return {{t.Length, t.LengthPoints()},
          {t.Apostrophes, t.ApostrophePoints()},
          {t.Hyphens, t.HyphenPoints()},
          {t.FormWeights, t.FormWeightPoints()},
          {t.Vowels, t.VowelPoints()}};
}

// Entry j of the list the forming left, with what it is made of.
void FillLujvo(const TanruRecord& tanru, const CandidateList& candidates, int j, Lujvo& out) {
  const auto k = static_cast<std::size_t>(j);
  Copy(out.word, candidates.Words[k].view());
  out.score = candidates.Scores[k];
  out.terms = TermsOfScore(FormedTerms(tanru, candidates, j));
  out.parts.resize(static_cast<std::size_t>(tanru.Count));
  for (int i = 1; i <= tanru.Count; ++i) {
    const FormedRafsi part = FormedPart(tanru, candidates.Makeups[k], i);
    Part& to = out.parts[static_cast<std::size_t>(i - 1)];
    Copy(to.rafsi, part.Rafsi.view());
    to.form = FormOf(part.Form);
    Copy(to.hyphen, part.Hyphen.view());
  }
}

void FillTanru(const TanruRecord& tanru, std::vector<Entry>& out) {
  out.resize(static_cast<std::size_t>(tanru.Count));
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    Entry& to = out[static_cast<std::size_t>(i - 1)];
    Copy(to.keyword, c.Keyword.view());
    CopyLower(to.gismu, c.Gismu.view());
  }
}

// A rafsi or word the dictionary lacks: the first component the lookup left
// without its gismu.
const TanruComponent* FirstMissing(const TanruRecord& tanru) {
  for (int i = 1; i <= tanru.Count; ++i) {
    if (tanru.Components[i].Gismu.empty()) return &tanru.Components[i];
  }
  return nullptr;
}

// Functions marked cold run only for meanings and refusals: the compiler
// makes them small and keeps them apart from the code of every split and
// make, whose memory counts the executable's pages it touches.

// A dictionary without the cmavo: the message says whose rafsi, or which
// cmavo, the word needs, and where it is.
[[gnu::cold]] std::string WithCmavoHint(std::string message, const TanruRecord& tanru, bool byRafsi) {
  if (!message.starts_with("Cannot find ")) return message;
  const TanruComponent* missing = FirstMissing(tanru);
  if (missing == nullptr) return message;
  std::string word;
  CopyLower(word, TrimBlanks(byRafsi ? missing->Rafsi[1].view() : missing->Keyword.view()));
  if (byRafsi) {
    if (const auto cmavo = CmavoOfRafsi(word)) {
      message += ": it is the rafsi of the cmavo ";
      message += *cmavo;
      message += "; the default dictionary has it";
    }
  } else if (IsCmavoWithRafsi(word)) {
    message += ": " + word + " is a cmavo with rafsi; the default dictionary has it";
  }
  return message;
}

// The engine's start-up; a file that fails ends the load with the message
// the full-screen program would show.
std::optional<Error> StartLexicon(Lexicon& lexicon, TextFile& file, std::string_view name,
                                  LexiconIndexes wanted) {
  if (const std::optional<StartError> failed = StartEngine(lexicon, file, name, wanted)) {
    return Error{failed->message.empty() ? "cannot be read" : failed->message};
  }
  return std::nullopt;
}

void FillListings(const Glossary* glossary, std::string_view word, std::vector<Listing>& out) {
  out.clear();
  if (glossary == nullptr) return;
  for (LujvoGloss& found : glossary->FindLujvo(word)) {
    Listing& to = out.emplace_back();
    to.tanru = std::move(found.Tanru);
    to.definition = std::move(found.Definition);
    to.places = std::move(found.Places);
    to.placesRead = ReadPlaces(to.places);
  }
}

[[gnu::cold]] std::optional<Gloss> GlossOf(const Glossary& glossary, std::string_view word) {
  std::optional<WordGloss> found = glossary.FindWord(word);
  if (!found) return std::nullopt;
  return Gloss{std::move(found->Word),    found->IsCmavo,
               std::move(found->Keyword), std::move(found->Hint),
               std::move(found->Selmaho), std::move(found->Definition),
               std::move(found->Notes)};
}

// The rafsi of the dictionary's entry for this gismu or cmavo, in the
// order of its slots.
[[gnu::cold]] std::vector<std::string> RafsiOfWord(const Dictionary& dictionary, std::string_view word) {
  std::vector<std::string> rafsi;
  if (word.size() > Text5::Capacity) return rafsi;
  const Text5 key = Text5(ToUpper(word).view());
  for (const GismuEntry& e : dictionary.Entries) {
    if (e.Gismu != key) continue;
    for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
      if (e.Form[k] != FormEmpty) rafsi.emplace_back(TrimRight(e.Rafsi[k]).view());
    }
    break;
  }
  return rafsi;
}

}  // namespace

std::span<const FormScoring> ScoredForms() { return FormTable; }

struct Engine::State {
  Uses uses;
  Lexicon lexicon;
  WorkingRecords work;                  // the records of the last call
  std::vector<std::string_view> words;  // the words of the last tanru, trimmed
  // The buffers of the lujvo a shorter list dropped, for a longer one.
  std::vector<std::string> spareWords;
  std::vector<std::vector<Part>> spareParts;
  std::optional<Glossary> glossary;  // read when a caller asks for meanings
  std::vector<std::string> warnings;
};

namespace {

// Resizes the list of a result the caller reuses, so that the words and
// parts of the lujvo it drops keep their buffers for those it adds later;
// no more are kept than a list holds.
void ResizeKeepingBuffers(std::vector<Lujvo>& list, std::size_t n, std::vector<std::string>& words,
                          std::vector<std::vector<Part>>& parts) {
  for (std::size_t k = n; k < list.size() && words.size() < MaxCandidates; ++k) {
    words.push_back(std::move(list[k].word));
    parts.push_back(std::move(list[k].parts));
  }
  const std::size_t kept = std::min(n, list.size());
  list.resize(n);
  for (std::size_t k = kept; k < n && !words.empty(); ++k) {
    list[k].word = std::move(words.back());
    words.pop_back();
    list[k].parts = std::move(parts.back());
    parts.pop_back();
  }
}

}  // namespace

Engine::Engine(std::unique_ptr<State> state) : state_(std::move(state)) {}
Engine::Engine(Engine&&) noexcept = default;
Engine& Engine::operator=(Engine&&) noexcept = default;
Engine::~Engine() = default;

Result<Engine> Engine::Open(const std::string& path, Uses uses) {
  DiskTextFile file;
  return Open(file, path, uses);
}

Result<Engine> Engine::Open(TextFile& file, std::string_view name, Uses uses) {
  auto state = std::make_unique<State>();
  state->uses = uses;
  if (auto error = StartLexicon(state->lexicon, file, name, {.byRafsi = uses.split, .byGismu = uses.make})) {
    return *std::move(error);
  }
  state->warnings = DictionaryOddities(state->lexicon.dictionary);
  return Engine(std::move(state));
}

const std::vector<std::string>& Engine::Warnings() const { return state_->warnings; }

Result<SplitWord> Engine::Split(std::string_view word) {
  SplitWord split;
  if (auto error = Split(word, split)) return *std::move(error);
  return split;
}

std::optional<Error> Engine::Split(std::string_view given, SplitWord& into) {
  if (!state_->uses.split) return Error{"the engine was opened without split"};
  const std::string_view word = TrimBlanks(given);
  if (word.size() > MaxLujvoLetters)
    return Error{"Longer than " + std::to_string(MaxLujvoLetters) + " characters"};
  WorkingRecords& w = state_->work;
  ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
  // The rafsi are stored in small letters, so the word is read in them.
  std::array<char, Text80::Capacity> lower{};
  std::transform(word.begin(), word.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  w.TypedWord.AssignPrefix(lower, word.size());
  TurnError error;
  TranslateLujvo(state_->lexicon, w, error);
  if (error.ErrorFlag) return Error{WithCmavoHint(error.ErrorText.str(), w.Tanru, true)};

  into.word.assign(word);
  if (w.Candidates.Count > 0) {
    FillLujvo(w.Tanru, w.Candidates, 1, into.lujvo);
  } else {
    into.lujvo = Lujvo{};
  }
  into.lujvo.score = w.TypedWordScore;
  FillTanru(w.Tanru, into.tanru);
  FillListings(state_->glossary ? &*state_->glossary : nullptr, into.lujvo.word, into.lujvo.listings);
  return std::nullopt;
}

Result<Ranking> Engine::Make(std::span<const std::string_view> words, MakeOptions options) {
  Ranking ranking;
  if (auto error = Make(words, ranking, options)) return *std::move(error);
  return ranking;
}

Result<Ranking> Engine::Make(std::initializer_list<std::string_view> words, MakeOptions options) {
  return Make(std::span<const std::string_view>(words.begin(), words.size()), options);
}

std::optional<Error> Engine::Make(std::span<const std::string_view> given, Ranking& into,
                                  MakeOptions options) {
  if (!state_->uses.make) return Error{"the engine was opened without make"};
  std::vector<std::string_view>& words = state_->words;
  words.clear();
  for (std::string_view w : given) words.push_back(TrimBlanks(w));
  for (std::string_view w : words) {
    if (w.size() > MaxTanruWordLetters) {
      return Error{"Longer than " + std::to_string(MaxTanruWordLetters) + " characters: \"" + std::string(w) +
                   "\""};
    }
  }
  WorkingRecords& w = state_->work;
  ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
  w.TypedWord.Clear();
  w.TypedWordScore = 0;
  TurnError error;
  TakeKeywords(words, w.Tanru, error);
  GenerateLujvoFromWords(state_->lexicon, w, error);
  if (error.ErrorFlag) return Error{WithCmavoHint(error.ErrorText.str(), w.Tanru, false)};

  if (options.describe) {
    FillTanru(w.Tanru, into.tanru);
  } else {
    into.tanru.clear();
  }
  into.formed = w.LujvoFormedCount;
  ResizeKeepingBuffers(into.lujvo, static_cast<std::size_t>(w.Candidates.Count), state_->spareWords,
                       state_->spareParts);
  const Glossary* glossary = state_->glossary ? &*state_->glossary : nullptr;
  for (int j = 1; j <= w.Candidates.Count; ++j) {
    Lujvo& lujvo = into.lujvo[static_cast<std::size_t>(j - 1)];
    if (options.describe) {
      FillLujvo(w.Tanru, w.Candidates, j, lujvo);
    } else {
      Copy(lujvo.word, w.Candidates.Words[static_cast<std::size_t>(j)].view());
      lujvo.score = w.Candidates.Scores[static_cast<std::size_t>(j)];
      lujvo.parts.clear();
      lujvo.terms = ScoreTerms{};
    }
    FillListings(glossary, lujvo.word, lujvo.listings);
  }
  return std::nullopt;
}

[[gnu::cold]] std::optional<Error> Engine::UseGlossary(const std::string& path) {
  GlossaryReading reading = ReadGlossaryFile(path);
  if (!reading.glossary) return Error{std::move(reading.error)};
  state_->glossary = std::move(reading.glossary);
  return std::nullopt;
}

bool Engine::HasGlossary() const { return state_->glossary.has_value(); }

[[gnu::cold]] Result<Definition> Engine::Define(std::string_view word) {
  if (!state_->glossary) return Error{"the engine has no glossary"};
  const Glossary& glossary = *state_->glossary;
  Definition defined;
  defined.word.assign(TrimBlanks(word));
  defined.gloss = GlossOf(glossary, defined.word);
  if (defined.gloss) defined.rafsi = RafsiOfWord(state_->lexicon.dictionary, defined.gloss->word);
  std::string listed = defined.word;
  if (!listed.empty() && listed.front() == '.') listed.erase(0, 1);
  FillListings(&glossary, listed, defined.listings);
  if (defined.gloss) return defined;

  SplitWord split;
  if (auto error = Split(listed, split)) {
    if (!defined.listings.empty()) return defined;
    return Error{"Not a gismu, cmavo or listed lujvo; as a lujvo: " + error->message};
  }
  defined.parts.reserve(split.tanru.size());
  for (const Entry& part : split.tanru) defined.parts.push_back(GlossOf(glossary, part.gismu));
  defined.split = std::move(split);
  return defined;
}

}  // namespace kv::words

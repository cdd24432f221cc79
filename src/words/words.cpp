#include "words/words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "base/text_utils.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"
#include "morphology/engine.h"
#include "morphology/formed_lujvo.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"
#include "morphology/translation.h"
#include "platform/text_file.h"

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

// The dictionary keeps gismu in capitals; lojban is written in small letters.
void AssignLower(std::string& out, std::string_view text) {
  out.assign(text);
  for (char& c : out) c = ToLower(c);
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
  out.word.assign(candidates.Words[k].view());
  out.score = candidates.Scores[k];
  out.terms = TermsOfScore(FormedTerms(tanru, candidates, j));
  out.parts.resize(static_cast<std::size_t>(tanru.Count));
  for (int i = 1; i <= tanru.Count; ++i) {
    const FormedRafsi part = FormedPart(tanru, candidates.Makeups[k], i);
    Part& to = out.parts[static_cast<std::size_t>(i - 1)];
    to.rafsi.assign(part.Rafsi.view());
    to.form = FormOf(part.Form);
    to.hyphen.assign(part.Hyphen.view());
  }
}

void FillTanru(const TanruRecord& tanru, std::vector<Entry>& out) {
  out.resize(static_cast<std::size_t>(tanru.Count));
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    Entry& to = out[static_cast<std::size_t>(i - 1)];
    to.keyword.assign(c.Keyword.view());
    AssignLower(to.gismu, c.Gismu.view());
  }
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

}  // namespace

std::span<const FormScoring> ScoredForms() { return FormTable; }

struct Engine::State {
  Uses uses;
  Lexicon lexicon;
  WorkingRecords work;                  // the records of the last call
  std::vector<std::string_view> words;  // the words of the last tanru, trimmed
};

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
  return Engine(std::move(state));
}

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
  std::transform(word.begin(), word.end(), lower.begin(), [](char c) { return ToLower(c); });
  w.TypedWord.AssignPrefix(lower, word.size());
  TurnError error;
  TranslateLujvo(state_->lexicon, w, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};

  into.word.assign(word);
  if (w.Candidates.Count > 0) {
    FillLujvo(w.Tanru, w.Candidates, 1, into.lujvo);
  } else {
    into.lujvo = Lujvo{};
  }
  into.lujvo.score = w.TypedWordScore;
  FillTanru(w.Tanru, into.tanru);
  return std::nullopt;
}

Result<Ranking> Engine::Make(std::span<const std::string_view> words) {
  Ranking ranking;
  if (auto error = Make(words, ranking)) return *std::move(error);
  return ranking;
}

Result<Ranking> Engine::Make(std::initializer_list<std::string_view> words) {
  return Make(std::span<const std::string_view>(words.begin(), words.size()));
}

std::optional<Error> Engine::Make(std::span<const std::string_view> given, Ranking& into) {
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
  if (error.ErrorFlag) return Error{error.ErrorText.str()};

  FillTanru(w.Tanru, into.tanru);
  into.formed = w.LujvoFormedCount;
  into.lujvo.resize(static_cast<std::size_t>(w.Candidates.Count));
  for (int j = 1; j <= w.Candidates.Count; ++j) {
    FillLujvo(w.Tanru, w.Candidates, j, into.lujvo[static_cast<std::size_t>(j - 1)]);
  }
  return std::nullopt;
}

}  // namespace kv::words

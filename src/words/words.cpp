#include "words/words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "base/text_utils.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"
#include "lexicon/dictionary_checks.h"
#include "lexicon/gismu_index.h"
#include "morphology/decomposition.h"
#include "morphology/engine.h"
#include "morphology/formed_lujvo.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/rafsi_string.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"
#include "morphology/translation.h"
#include "morphology/typed_word.h"
#include "morphology/word_analysis.h"
#include "platform/text_file.h"
#include "words/cmavo_rafsi.h"
#include "words/engine_state.h"

namespace kv::words {

namespace {

// The longest lujvo the split reads.
constexpr std::size_t MaxLujvoLetters = Text80::Capacity;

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

}  // namespace

void FillFromCandidates(const TanruRecord& tanru, const CandidateList& candidates, int j, Lujvo& out) {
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

namespace {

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
                                  LexiconIndexes wanted, DictionaryTally& tally) {
  if (const std::optional<StartError> failed = StartEngine(lexicon, file, name, wanted, tally)) {
    return Error{failed->message.empty() ? "cannot be read" : failed->message};
  }
  return std::nullopt;
}

bool HoldsByteAbove127OrDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80 || (c >= '0' && c <= '9'); });
}

}  // namespace

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Gismu: return "gismu";
    case Kind::Lujvo: return "lujvo";
    case Kind::Fuhivla: return "fu'ivla";
    case Kind::Cmevla: return "cmevla";
    case Kind::Cmavo: return "cmavo";
    case Kind::CmavoCompound: return "cmavo compound";
    case Kind::NotAWord: return "no lojban word";
  }
  return "";
}

std::span<const FormScoring> ScoredForms() { return FormTable; }

Kind KindOf(WordKind kind) {
  switch (kind) {
    case WordKind::Gismu: return Kind::Gismu;
    case WordKind::Lujvo: return Kind::Lujvo;
    case WordKind::Fuhivla: return Kind::Fuhivla;
    case WordKind::Cmevla: return Kind::Cmevla;
    case WordKind::Cmavo: return Kind::Cmavo;
    case WordKind::CmavoCompound: return Kind::CmavoCompound;
    case WordKind::NotAWord: return Kind::NotAWord;
  }
  return Kind::NotAWord;
}

std::string_view KindPhrase(Kind kind) {
  switch (kind) {
    case Kind::Gismu: return "a gismu";
    case Kind::Lujvo: return "a lujvo";
    case Kind::Fuhivla: return "a fu'ivla";
    case Kind::Cmevla: return "a name (cmevla)";
    case Kind::Cmavo: return "a cmavo";
    case Kind::CmavoCompound: return "a compound of cmavo";
    case Kind::NotAWord: return "no lojban word";
  }
  return "";
}

void AssignEntry(const Dictionary& dictionary, std::int16_t i, Entry& out) {
  if (i <= 0) {
    out.keyword.clear();
    out.gismu.clear();
    return;
  }
  const GismuEntry& e = dictionary.Entry(i);
  out.keyword.assign(e.Keyword.view());
  AssignLower(out.gismu, e.Gismu.view());
}

Entry EntryOf(const Dictionary& dictionary, std::int16_t i) {
  Entry entry;
  AssignEntry(dictionary, i, entry);
  return entry;
}

void AssignPart(const GismuEntry& entry, TanruPart& part) {
  part.resize(RafsiSlotCount);
  for (std::size_t k = 1; k <= RafsiSlotCount; ++k) part[k - 1] = PartRafsi{entry.Rafsi[k], entry.Form[k]};
}

void FillLujvo(const LongWord& formed, bool details, Lujvo& out) {
  out.word.assign(formed.Word);
  out.score = formed.Score;
  if (!details) {
    out.parts.clear();
    out.terms = ScoreTerms{};
    return;
  }
  out.terms = TermsOfScore(formed.Terms);
  out.parts.resize(formed.Parts.size());
  for (std::size_t i = 0; i < formed.Parts.size(); ++i) {
    const LongWordPart& from = formed.Parts[i];
    Part& to = out.parts[i];
    to.rafsi.assign(from.Rafsi.view());
    to.form = FormOf(from.Form);
    to.hyphen.assign(from.Hyphen == '\0' ? 0 : 1, from.Hyphen);
  }
}

namespace {

// A short text into a string that most often holds one of its length
// already (the same part of the lujvo before): then no call for the copy.
void AssignShort(std::string& to, const char* text, std::size_t length) {
  if (to.size() != length) {
    to.assign(text, length);
    return;
  }
  for (std::size_t k = 0; k < length; ++k) to[k] = text[k];
}

}  // namespace

void FillSmallLujvo(const SmallTanruFormer& small, std::size_t i, Lujvo& out) {
  std::array<const SmallTanruFormer::Option*, SmallTanruFormer::MaxParts> options{};
  std::array<char, SmallTanruFormer::MaxParts> hyphens{};
  small.Pieces(i, options, hyphens);
  const std::size_t n = small.PartCount();
  std::array<char, SmallTanruFormer::MaxLetters> text{};
  const std::size_t length = small.Spell(i, text.data());
  out.word.assign(text.data(), length);
  out.score = small.Score(i);
  kv::ScoreTerms t;
  out.parts.resize(n);
  for (std::size_t p = 0; p < n; ++p) {
    const SmallTanruFormer::Option& o = *options[p];
    const RafsiFormInfo& form = FormInfo(o.form);
    t.Apostrophes += form.Apostrophe ? 1 : 0;
    t.FormWeights += form.Weight;
    t.Vowels += form.Vowels;
    Part& to = out.parts[p];
    AssignShort(to.rafsi, o.letters.data(), o.length);
    to.form = Form{o.form, form.Name};
    if (hyphens[p] != '\0') {
      ++t.Hyphens;
      AssignShort(to.hyphen, &hyphens[p], 1);
    } else {
      to.hyphen.clear();
    }
  }
  t.Length = static_cast<int>(length);
  out.terms = TermsOfScore(t);
}

ScoreTerms TermsOfParts(const std::vector<Part>& parts, std::size_t length) {
  kv::ScoreTerms t;
  for (const Part& p : parts) {
    const RafsiFormInfo& form = FormInfo(static_cast<std::uint8_t>(p.form.code));
    t.Apostrophes += form.Apostrophe ? 1 : 0;
    t.FormWeights += form.Weight;
    t.Vowels += form.Vowels;
    t.Hyphens += p.hyphen.empty() ? 0 : 1;
  }
  t.Length = static_cast<int>(length);
  return TermsOfScore(t);
}

SmallTanruFormer& Engine::State::Small() {
  if (!small) small = std::make_unique<SmallTanruFormer>(lexicon.clusters);
  return *small;
}

std::vector<TanruPart>& Engine::State::Parts() {
  if (partsAreEntries) {
    parts.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) AssignPart(Dict().Entry(entries[i]), parts[i]);
    partsAreEntries = false;
  }
  return parts;
}

void Engine::State::PrepareEntry(std::int16_t entry) {
  const auto at = static_cast<std::size_t>(entry);
  if (preparedAt.size() <= at) preparedAt.assign(static_cast<std::size_t>(Dict().Count()) + 1, 0);
  if (preparedAt[at] != 0) return;
  TanruPart part;
  AssignPart(Dict().Entry(entry), part);
  SmallTanruFormer::Prepare(part, prepared.emplace_back());
  preparedAt[at] = static_cast<std::uint16_t>(prepared.size());
}

LongTanruFormer& Engine::State::Longer() {
  if (!longer) longer = std::make_unique<LongTanruFormer>(lexicon.clusters);
  return *longer;
}

std::int16_t Engine::State::EntryOfRafsi(std::string_view rafsi) {
  if (!rafsiLookupBuilt) {
    // The room was checked at the opening: the same dictionary fits again.
    TurnError ignored;
    BuildRafsiLookup(lexicon.dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, ignored);
    rafsiLookupBuilt = true;
  }
  if (rafsi.empty() || rafsi.size() > Text5::Capacity) return 0;
  return kv::EntryOfRafsi(lexicon.rafsiIndex, lexicon.dictionary, rafsi);
}

std::int16_t Engine::State::EntryOfWord(std::string_view capitals) {
  // A few words are looked up faster than the numbers of every keyword are made.
  constexpr int LookupsBeforeTheSearch = 16;
  if (!keywords && ++keywordLookups > LookupsBeforeTheSearch) {
    keywords = std::make_unique<KeywordSearch>(lexicon.dictionary);
  }
  const std::int16_t byKeyword =
      keywords ? keywords->Find(capitals) : FindKeyword(lexicon.dictionary, capitals);
  if (byKeyword != 0) return byKeyword;
  if (!gismuIndexBuilt) {
    // The first entry that has the gismu, as the index finds it; a few are
    // read faster than the index is sorted.
    constexpr int LookupsBeforeTheIndex = 8;
    if (++gismuLookups <= LookupsBeforeTheIndex) {
      if (capitals.empty()) return 0;
      const std::vector<GismuEntry>& all = lexicon.dictionary.Entries;
      for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Gismu == capitals) return static_cast<std::int16_t>(i + 1);
      }
      return 0;
    }
    BuildGismuIndex(lexicon.dictionary, lexicon.gismuIndex);
    gismuIndexBuilt = true;
  }
  return FindGismu(lexicon.gismuIndex, capitals);
}

std::string EngineRafsi::WordOfRafsi(std::string_view rafsi) const {
  const std::int16_t e = state_.EntryOfRafsi(rafsi);
  if (e == 0) return {};
  std::string word;
  AssignLower(word, state_.Dict().Entry(e).Gismu.view());
  return word;
}

bool BestOfEntries(Engine::State& state, std::span<const std::int16_t> entries, LongWord& best) {
  if (entries.empty() || std::find(entries.begin(), entries.end(), std::int16_t{0}) != entries.end())
    return false;
  state.partsAreEntries = false;
  state.parts.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) AssignPart(state.Dict().Entry(entries[i]), state.parts[i]);
  SmallTanruFormer& small = state.Small();
  if (small.Form(state.parts, 1)) {
    if (small.Listed() == 0) return false;
    small.Describe(0, best);
    return true;
  }
  const LongFormation& formed = state.Longer().Lujvo(state.parts, 1);
  if (formed.Best.empty()) return false;
  best = formed.Best[0];
  return true;
}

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
  // The gismu index is built when words are first looked up as gismu.
  DictionaryTally tally;
  if (auto error =
          StartLexicon(state->lexicon, file, name, {.byRafsi = uses.split, .byGismu = false}, tally)) {
    return *std::move(error);
  }
  state->rafsiLookupBuilt = uses.split;
  state->warnings = DictionaryOddities(state->lexicon.dictionary, tally);
  return Engine(std::move(state));
}

void Engine::SetRules(Rules rules) { state_->rules = rules; }

Result<SplitWord> Engine::Split(std::string_view word, SplitOptions options) {
  SplitWord split;
  if (auto error = Split(word, split, options)) return *std::move(error);
  return split;
}

namespace {

// TranslateLujvo on the letters, into the records; its error or nothing.
std::optional<Error> SplitByRecord(const Lexicon& lexicon, WorkingRecords& w, std::string_view letters) {
  ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
  std::array<char, Text80::Capacity> lower{};
  const std::size_t n = std::min(letters.size(), lower.size());
  std::transform(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(n), lower.begin(),
                 [](char c) { return ToLower(c); });
  w.TypedWord.AssignPrefix(lower, n);
  TurnError error;
  TranslateLujvo(lexicon, w, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};
  return std::nullopt;
}

// The translate mode's split of the letters: TranslateLujvo's steps and
// messages, but the one lujvo of the rafsi found built by the small-tanru
// method (the lujvo FormAllLujvo builds, as the differential tests show)
// rather than through a whole record and list.  The records hold the rafsi
// and, on success, their gismu and keywords; TypedWordScore is left as
// TranslateLujvo leaves it; quickBuilt says which way the lujvo was built.
std::optional<Error> SplitLikeTheMode(Engine::State& s, std::string_view letters) {
  WorkingRecords& w = s.work;
  TanruRecord& t = w.Tanru;
  s.quickBuilt = false;
  t.Count = 0;
  w.TypedWordScore = 0;
  // The rafsi are stored in small letters, so the word is read in them.
  std::array<char, Text80::Capacity> lower{};
  std::size_t n = std::min(letters.size(), lower.size());
  std::transform(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(n), lower.begin(),
                 [](char c) { return ToLower(c); });
  while (n > 0 && IsBlank(lower[n - 1])) --n;
  w.TypedWord.AssignPrefix(lower, n);
  TurnError error;
  ClassifyLetters(w.TypedWord, w.LetterPattern, error);
  if (!error.ErrorFlag) SplitIntoRafsi(w.TypedWord, w.LetterPattern, t, MaxRafsiInTypedLujvo, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};
  s.partsAreEntries = false;
  s.parts.resize(static_cast<std::size_t>(t.Count));
  for (int i = 1; i <= t.Count; ++i) {
    const TanruComponent& c = t.Components[i];
    s.parts[static_cast<std::size_t>(i - 1)].assign(1, PartRafsi{c.Rafsi[1], c.Form[1]});
  }
  SmallTanruFormer& small = s.Small();
  if (!small.Form(s.parts, 1)) return SplitByRecord(s.lexicon, w, letters);
  std::array<char, SmallTanruFormer::MaxLetters> built{};
  if (small.Listed() == 0 ||
      std::string_view(built.data(), small.Spell(0, built.data())) != w.TypedWord.view()) {
    // The word has the shape of rafsi, but the lujvo the rules build from
    // them is another word (usually a wrong or missing hyphen).
    return Error{"Invalid form for lujvo"};
  }
  w.TypedWordScore = static_cast<std::int16_t>(small.Score(0));
  FillFromRafsi(t, s.lexicon.dictionary, s.lexicon.rafsiIndex, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};
  s.quickBuilt = true;
  return std::nullopt;
}

// The lujvo the last split built, with what it is made of.
void FillBuilt(Engine::State& s, bool details, Lujvo& out) {
  const TanruRecord& t = s.work.Tanru;
  if (!details) {
    // The rafsi as the records hold them: the word is theirs with hyphens.
    out.word.assign(s.work.TypedWord.view());
    out.parts.resize(static_cast<std::size_t>(t.Count));
    for (int i = 1; i <= t.Count; ++i) {
      Part& p = out.parts[static_cast<std::size_t>(i - 1)];
      p.rafsi.assign(t.Components[i].Rafsi[1].view());
      p.form = Form{};
      p.hyphen.clear();
    }
    out.terms = ScoreTerms{};
    out.score = s.work.TypedWordScore;
    return;
  }
  if (s.quickBuilt) {
    s.Small().Describe(0, s.described);
    FillLujvo(s.described, true, out);
  } else {
    FillFromCandidates(s.work.Tanru, s.work.Candidates, 1, out);
  }
  out.score = s.work.TypedWordScore;
}

void ClearVerdict(SplitWord& into) {
  into.kind = Kind::Lujvo;
  into.canonical = true;
  into.canonicalForm.clear();
  into.best.clear();
  into.bestScore = 0;
  into.notes.clear();
  into.letters.clear();
  into.rafsiOf.clear();
}

// The rafsi the analysis read, with their entries, as a lujvo's parts;
// false when the dictionary lacks one.
bool FillFromAnalysis(Engine::State& s, const WordAnalysis& a, std::string_view word, SplitWord& into) {
  s.entries.clear();
  into.lujvo.parts.clear();
  into.tanru.clear();
  for (const WordPart& p : a.Parts) {
    const std::int16_t e = s.EntryOfRafsi(p.Text);
    if (e == 0) return false;
    s.entries.push_back(e);
    into.tanru.push_back(EntryOf(s.Dict(), e));
    into.lujvo.parts.push_back(Part{p.Text, FormOf(FormOfLetters(s.lexicon.clusters, p.Text)), p.Hyphen});
  }
  into.word.assign(word);
  into.lujvo.word = a.Word;
  into.lujvo.terms = TermsOfParts(into.lujvo.parts, a.Word.size());
  const ScoreTerms& t = into.lujvo.terms;
  into.lujvo.score =
      t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points;
  return true;
}

void CompareWithBest(Engine::State& s, SplitWord& into) {
  LongWord best;
  if (BestOfEntries(s, s.entries, best) && best.Score > into.lujvo.score && best.Word != into.lujvo.word) {
    into.best = best.Word;
    into.bestScore = best.Score;
    into.notes.push_back("not the best lujvo of its tanru: " + best.Word + " scores " +
                         std::to_string(best.Score) + ", " + into.lujvo.word + " " +
                         std::to_string(into.lujvo.score));
  }
}

std::optional<Error> SplitWithoutMeanings(Engine::State& s, std::string_view given, SplitWord& into,
                                          SplitOptions options) {
  if (!s.uses.split) return Error{"the engine was opened without split"};
  const std::string_view word = TrimBlanks(given);
  if (word.size() > MaxLujvoLetters)
    return Error{"Longer than " + std::to_string(MaxLujvoLetters) + " characters"};
  WorkingRecords& w = s.work;
  ClearVerdict(into);
  std::optional<Error> refused = SplitLikeTheMode(s, word);
  TypedWord typed;
  bool typedRead = false;
  // Only h, a pause, a comma or a character beyond ASCII can make the word
  // read as people type it another word of lojban letters.
  const bool readsAsTyped = std::all_of(word.begin(), word.end(), [](char c) {
    return c != 'h' && c != 'H' && c != '.' && c != ',' && static_cast<unsigned char>(c) < 0x80;
  });
  if (refused && !readsAsTyped) {
    // As people type it: curly apostrophes, h for ', pauses at the ends.
    typed = NormaliseTypedWord(word);
    typedRead = true;
    s.lowered.assign(word);
    for (char& c : s.lowered) c = ToLower(c);
    // The letters so read, when they differ, are what the mode's message is about.
    if (typed.Clean() && typed.Text != s.lowered && !typed.Text.empty() &&
        typed.Text.size() <= MaxLujvoLetters) {
      refused = SplitLikeTheMode(s, typed.Text);
    }
  }
  // A comma's syllable break is read by the word analysis alone (ta,u is
  // no tau): the mode, which reads the letters without it, does not decide
  // a lujvo so written.
  const bool breaks = typedRead && !typed.SyllableBreaks.empty();
  if (breaks && !refused && w.Tanru.Count >= 2) refused = Error{"Invalid form for lujvo"};
  if (!refused && w.Tanru.Count >= 2) {
    into.word.assign(word);
    FillBuilt(s, options.details, into.lujvo);
    FillTanru(w.Tanru, into.tanru);
    if (options.compareBest) {
      s.entries.resize(static_cast<std::size_t>(w.Tanru.Count));
      for (int i = 1; i <= w.Tanru.Count; ++i) {
        s.entries[static_cast<std::size_t>(i - 1)] = s.EntryOfRafsi(w.Tanru.Components[i].Rafsi[1].view());
      }
      CompareWithBest(s, into);
    }
    return std::nullopt;
  }
  // The rules built the word from its rafsi, and the dictionary lacks one
  // of them: a lujvo, which the word analysis would only read again.  Not
  // so when a "rafsi" holds a byte of a character beyond ASCII or a digit:
  // the mode's message would quote part of a character, or not say what is
  // wrong.
  if (refused && w.TypedWordScore > 0 && !HoldsByteAbove127OrDigit(word) && !breaks) {
    into.kind = Kind::Lujvo;
    return refused;
  }
  // Not a lujvo the mode reads: what the word analysis makes of it.
  if (!typedRead) typed = NormaliseTypedWord(word);
  EngineRafsi lookup(s);
  const WordAnalysis a = AnalyseWord(typed, s.lexicon.clusters, &lookup, s.Morphology());
  if (!refused) {
    // One rafsi: a gismu, its own rafsi, is split as it always was.
    if (a.Kind == WordKind::Gismu) {
      into.word.assign(word);
      FillBuilt(s, options.details, into.lujvo);
      FillTanru(w.Tanru, into.tanru);
      into.kind = Kind::Gismu;
      into.notes.push_back(Quoted(a.Word) +
                           " is a gismu, not a lujvo: its own rafsi, which stands only at "
                           "the end of a lujvo");
      return std::nullopt;
    }
    into.kind = KindOf(a.Kind);
    into.letters = a.Word;
    into.rafsiOf = a.RafsiOf;
    const std::int16_t owner = s.EntryOfRafsi(a.Word);
    if (a.RafsiOf.empty() || owner == 0) {
      return Error{Quoted(a.Word) + " is " + std::string(KindPhrase(KindOf(a.Kind))) + ", not a lujvo"};
    }
    const std::string keyword(s.Dict().Entry(owner).Keyword.view());
    const std::string whose = "a rafsi of " + a.RafsiOf + " (" + keyword + ")";
    if (a.Valid()) {
      return Error{Quoted(a.Word) + " is " + std::string(KindPhrase(KindOf(a.Kind))) + ", and " + whose +
                   ", not a lujvo: a lujvo has two rafsi or more"};
    }
    return Error{Quoted(a.Word) + " is " + whose +
                 ": a rafsi is no word of its own, it stands only inside a lujvo"};
  }
  into.kind = KindOf(a.Kind);
  into.letters = a.Word;
  into.rafsiOf = a.RafsiOf;
  if (a.Kind == WordKind::Cmevla) {
    // A name made of rafsi is read as a lujvo would be, and still refused.
    if (a.Parts.size() >= 2 && FillFromAnalysis(s, a, word, into)) {
      into.notes.push_back(Quoted(a.Word) + " is a name (cmevla) made of rafsi, not a lujvo");
    } else {
      into.lujvo.parts.clear();
      into.tanru.clear();
    }
  }
  if (a.Kind != WordKind::Lujvo) {
    // The mode's own message, unless it could show part of a character or
    // would not say what a digit is.
    if (HoldsByteAbove127OrDigit(word) && !a.Problems.empty()) return Error{a.Problems.front().Message};
    return refused;
  }
  // A lujvo with a hyphen the rules do not put there, or of more rafsi
  // than the mode reads.  The mode's message stands unless the word splits
  // into rafsi the dictionary has.
  if (!FillFromAnalysis(s, a, word, into)) return refused;
  into.canonical = a.Canonical;
  if (!a.Canonical) into.canonicalForm = a.CanonicalForm;
  into.notes = a.Notes;
  if (options.compareBest) CompareWithBest(s, into);
  return std::nullopt;
}

// The rafsi a split was refused for: "Cannot find \"nun\" ..." -> nun.
[[gnu::cold]] std::string MissingRafsi(std::string_view message) {
  const std::size_t open = message.find('"');
  const std::size_t close = open == std::string_view::npos ? open : message.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  std::string rafsi(message.substr(open + 1, close - open - 1));
  for (char& c : rafsi) c = ToLower(c);
  return rafsi;
}

// Functions marked cold run only for meanings and refusals: the compiler
// makes them small and keeps them apart from the code of every split and
// make, whose memory counts the executable's pages it touches.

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

[[gnu::cold]] std::string WithCmavoHint(std::string message, std::string_view word, bool byRafsi) {
  if (!message.starts_with("Cannot find ") || word.empty()) return message;
  if (byRafsi) {
    if (const auto cmavo = CmavoOfRafsi(word)) {
      message += ": it is the rafsi of the cmavo ";
      message += *cmavo;
      message += "; the default dictionary has it";
    }
  } else if (IsCmavoWithRafsi(word)) {
    message += ": ";
    message += word;
    message += " is a cmavo with rafsi; the default dictionary has it";
  }
  return message;
}

std::optional<Error> Engine::Split(std::string_view word, SplitWord& into, SplitOptions options) {
  State& s = *state_;
  // What a refusal before the analysis leaves is not the last word's verdict.
  ClearVerdict(into);
  into.lujvo.listings.clear();
  std::optional<Error> error = SplitWithoutMeanings(s, word, into, options);
  if (error) {
    if (error->message.starts_with("Cannot find \"")) {
      // The rafsi read before the message is moved: arguments are evaluated in any order.
      const std::string rafsi = MissingRafsi(error->message);
      error->message = WithCmavoHint(std::move(error->message), rafsi, true);
    }
    return error;
  }
  if (s.glossary) FillListings(&*s.glossary, into.lujvo.word, into.lujvo.listings);
  return std::nullopt;
}

std::string RefusalMessage(const Error& error, const SplitWord& refused) {
  const bool otherKind = refused.kind != Kind::NotAWord && refused.kind != Kind::Lujvo;
  // A lone rafsi is named by the engine itself; the translate mode's
  // messages do not say what a word is.
  if (!otherKind || error.message.starts_with(Quoted(refused.letters) + " is ")) return error.message;
  std::string message =
      Quoted(refused.letters) + " is " + std::string(KindPhrase(refused.kind)) + ", not a lujvo";
  if (!refused.rafsiOf.empty())
    message += ", and a rafsi of " + refused.rafsiOf + ": a lujvo has two rafsi or more";
  return message;
}

const std::vector<std::string>& Engine::Warnings() const { return state_->warnings; }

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

/*
 * Turns the engine's own records into the plain values that callers of the library see, and opens
 * an engine on a dictionary. Open fills a State; its formers and lookups are then built on first
 * need and kept, behind a flag or an empty pointer. Dictionary entries, tanru components and rafsi
 * slots are numbered from 1, with 0 standing for no entry, while the vectors filled here count
 * from 0, so conversions shift by one. The Fill and Assign functions write into objects that may
 * be used again, so they overwrite or clear what an earlier word left there.
 */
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

Form FormOf(std::uint8_t code) { return {code, FormInfo(code).Name}; }

namespace {

// Made at compile time from the engine's table, so the two cannot drift apart. Codes start at 1:
// slot 0 here takes RafsiForms[1], slot 7 takes RafsiForms[8]. The braces fill FormScoring by
// position, so its fields must keep the order form, weight, vowels, apostrophe.
constexpr std::array<FormScoring, 8> FormTable = [] {
  std::array<FormScoring, 8> table{};
  for (std::size_t k = 0; k < table.size(); ++k) {
    const RafsiFormInfo& info = RafsiForms[k + 1];
    table[k] = {{info.Code, info.Name}, info.Weight, info.Vowels, info.Apostrophe};
  }
  return table;
}();

}  // namespace

// The dictionary keeps gismu in capitals; lojban is written in small letters.
void AssignLower(std::string& out, std::string_view text) {
  out.assign(text);
  for (char& c : out) c = ToLower(c);
}

// Pairs each count with its points, in the field order of this namespace's ScoreTerms; the
// argument is the engine's type of the same name, hence the kv::. For cmaba'u the pairs are length
// 7: 25000, apostrophes 1: 500, hyphens 0: 500, forms 13: 130, vowels 3: 3, which add up to 26133.
ScoreTerms TermsOfScore(const kv::ScoreTerms& t) {
  return {{t.Length, t.LengthPoints()},
          {t.Apostrophes, t.ApostrophePoints()},
          {t.Hyphens, t.HyphenPoints()},
          {t.FormWeights, t.FormWeightPoints()},
          {t.Vowels, t.VowelPoints()}};
}

// Here j counts from 0 into the candidate arrays, while the parts of the tanru are asked for by
// numbers from 1. The listings of out are not touched; FillListings sets those.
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

void FillTanru(const TanruRecord& tanru, std::vector<Entry>& out) {
  out.resize(static_cast<std::size_t>(tanru.Count));
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    Entry& to = out[static_cast<std::size_t>(i - 1)];
    to.keyword.assign(c.Keyword.view());
    AssignLower(to.gismu, c.Gismu.view());
  }
}

namespace {

// The engine's start-up; a file that fails ends the load with the message
// the full-screen program would show.
std::optional<Error> StartLexicon(Lexicon& lexicon, TextFile& file, std::string_view name,
                                  LexiconIndexes wanted, DictionaryTally& tally) {
  // A failure without a message of its own still has to say something, so an empty one becomes
  // "cannot be read".
  if (const std::optional<StartError> failed = StartEngine(lexicon, file, name, wanted, tally)) {
    return Error{failed->message.empty() ? "cannot be read" : failed->message};
  }
  return std::nullopt;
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
  // Reached just by a value that is none of the enumerators. The switch has no default, so a
  // compiler that warns of unhandled enumerators can point here when a kind is added.
  return "";
}

// The span refers to a table that lives as long as the program, so callers may keep it.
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
  // A number of 0 or below means there is no entry. Both texts are cleared, because out may still
  // hold the entry of an earlier word.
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
  // Slots without a rafsi are copied too, so a part has RafsiSlotCount elements whatever the entry
  // holds, and slot k of the entry lands at k - 1.
  for (std::size_t k = 1; k <= RafsiSlotCount; ++k) part[k - 1] = PartRafsi{entry.Rafsi[k], entry.Form[k]};
}

void FillLujvo(const LongWord& formed, bool details, Lujvo& out) {
  out.word.assign(formed.Word);
  out.score = formed.Score;
  // Without details the old parts and terms must go, or a reused out would show those of another
  // lujvo beside the new word and score.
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
    // A count of 0 gives the empty string that stands for no hyphen, a count of 1 the letter
    // itself.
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

// Reads lujvo number i out of the small former. The word and score come from the former as they
// are; the terms are counted again here from the forms and hyphens of its pieces, in the same loop
// that fills the parts.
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
      // One letter: set in place, or the string made of it (GCC 12 takes
      // a one-byte copy of a local array for an overlapping one).
      if (to.hyphen.size() == 1) {
        to.hyphen[0] = hyphens[p];
      } else {
        to.hyphen.assign(1, hyphens[p]);
      }
    } else {
      to.hyphen.clear();
    }
  }
  // The length is that of the spelled word, so hyphens and apostrophes count: gerkyzda has 8 and
  // gets 1000 * (32 - 8) = 24000 points.
  t.Length = static_cast<int>(length);
  out.terms = TermsOfScore(t);
}

// Counts the terms from parts already filled, for a word whose length the caller knows. For gerk +
// y + zda with length 8 the forms add up to 9, the vowels to 2 and the hyphens to 1: 24000 + 0 +
// 400 + 90 + 2 = 24492.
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

// Made on the first call from the clusters of the lexicon, so the dictionary must be loaded by
// then; later calls reuse the same former.
SmallTanruFormer& Engine::State::Small() {
  if (!small) small = std::make_unique<SmallTanruFormer>(lexicon.clusters);
  return *small;
}

// While partsAreEntries is set, parts lags behind entries, and the copying is put off until
// someone asks. Code that writes parts directly must clear the flag, as BestOfEntries does, or the
// next call here would overwrite its work from entries.
std::vector<TanruPart>& Engine::State::Parts() {
  if (partsAreEntries) {
    parts.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) AssignPart(Dict().Entry(entries[i]), parts[i]);
    partsAreEntries = false;
  }
  return parts;
}

// Prepares an entry at most once. preparedAt holds, by entry number, the place in prepared counted
// from 1, and 0 for an entry not yet prepared. Expects a number from 1 to the dictionary's count.
void Engine::State::PrepareEntry(std::int16_t entry) {
  const auto at = static_cast<std::size_t>(entry);
  // One slot more than there are entries, since numbers start at 1. The first call makes room for
  // every entry, so the places noted later are not wiped by another assign.
  if (preparedAt.size() <= at) preparedAt.assign(static_cast<std::size_t>(Dict().Count()) + 1, 0);
  if (preparedAt[at] != 0) return;
  TanruPart part;
  AssignPart(Dict().Entry(entry), part);
  SmallTanruFormer::Prepare(part, prepared.emplace_back());
  // Taken after emplace_back, so the size is the new element's place counted from 1: the first
  // entry prepared gets 1, not the 0 that means none.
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
  // A text longer than a Text5 can hold is no rafsi of the dictionary, so it gets 0 without a
  // search.
  if (rafsi.empty() || rafsi.size() > Text5::Capacity) return 0;
  // The kv:: is needed: inside this member its own name would hide the free function.
  return kv::EntryOfRafsi(lexicon.rafsiIndex, lexicon.dictionary, rafsi);
}

// Finds the entry of a word given in capitals, 0 for none. The keyword is tried first, so a word
// that is both a keyword and a gismu is read as the keyword. Both steps start with a plain lookup
// and change to a prepared one after some use.
std::int16_t Engine::State::EntryOfWord(std::string_view capitals) {
  // A few words are looked up faster than the numbers of every keyword are made.
  constexpr int LookupsBeforeTheSearch = 16;
  // The first 16 lookups use FindKeyword and the 17th makes the search. Once it exists the left
  // side is false and the counter stands still.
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
    // Counts just the words that were no keyword: the first 8 of them are looked for in the loop,
    // the 9th builds the index.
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

// Gives the best lujvo of the entries, or false when a number is 0, the list is empty or no lujvo
// can be formed; best is written just before true is returned. The small former is tried first,
// and the longer one takes over when Form declines the parts.
bool BestOfEntries(Engine::State& state, std::span<const std::int16_t> entries, LongWord& best) {
  if (entries.empty() || std::find(entries.begin(), entries.end(), std::int16_t{0}) != entries.end())
    return false;
  // The parts are about to hold these entries, not state.entries; with the flag left set, Parts()
  // would replace them.
  state.partsAreEntries = false;
  state.parts.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) AssignPart(state.Dict().Entry(entries[i]), state.parts[i]);
  SmallTanruFormer& small = state.Small();
  if (small.Form(state.parts, 1)) {
    // Here the small former took the parts and found nothing to list, which is an answer, so the
    // longer one is not asked.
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
// These are defaulted here and not in the header, because destroying the unique_ptr needs the
// whole of State, which the header just declares.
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
  // Split looks words up by their rafsi, so that index is made at the start when split is wanted.
  if (auto error =
          StartLexicon(state->lexicon, file, name, {.byRafsi = uses.split, .byGismu = false}, tally)) {
    return *std::move(error);
  }
  // Must agree with byRafsi above: when the index was left out, false makes EntryOfRafsi build it
  // on its first call.
  state->rafsiLookupBuilt = uses.split;
  state->warnings = DictionaryOddities(state->lexicon.dictionary, tally);
  return Engine(std::move(state));
}

void Engine::SetRules(Rules rules) { state_->rules = rules; }

void FillListings(const Glossary* glossary, std::string_view word, std::vector<Listing>& out) {
  // Cleared before the test for a glossary, so a reused vector ends empty both without one and for
  // a word that is not listed.
  out.clear();
  if (glossary == nullptr) return;
  for (LujvoGloss& found : glossary->FindLujvo(word)) {
    Listing& to = out.emplace_back();
    to.tanru = std::move(found.Tanru);
    to.definition = std::move(found.Definition);
    to.places = std::move(found.Places);
    // Read from to.places, since found.Places has just been moved from.
    to.placesRead = ReadPlaces(to.places);
  }
}

// Adds a hint to a "Cannot find" message when the word is a cmavo with rafsi, or, with byRafsi,
// the rafsi of one. Other messages come back as they were, so it can be applied to errors of other
// sorts. The test depends on the exact opening words of the message.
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

const std::vector<std::string>& Engine::Warnings() const { return state_->warnings; }

}  // namespace kv::words

// What an engine holds, shared by the files that implement its calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "morphology/engine.h"
#include "morphology/long_tanru.h"
#include "morphology/lookups.h"
#include "morphology/small_tanru.h"
#include "morphology/word_analysis.h"
#include "words/words.h"

namespace kv::words {

struct Engine::State {
  Uses uses;
  Rules rules;
  Lexicon lexicon;
  WorkingRecords work;                  // the records of the last call
  std::vector<std::string_view> words;  // the words of the last tanru, trimmed
  bool rafsiLookupBuilt = false;        // built at the opening for split, else when first needed
  bool gismuIndexBuilt = false;
  std::unique_ptr<SmallTanruFormer> small;  // made when first needed
  std::unique_ptr<LongTanruFormer> longer;
  std::vector<TanruPart> parts;       // of the last tanru formed (see Parts)
  std::vector<std::int16_t> entries;  // the entry of each part, 0 for a rafsi no entry has
  bool partsAreEntries = false;
  bool quickBuilt = false;  // the last split's lujvo is the small former's, not the records' list       //
                            // every part is its entry's whole, and parts is not filled yet
  // Each entry's rafsi as the small-tanru method reads them, once read:
  // preparedAt[entry] is 1 + its place in prepared, 0 before.
  std::vector<SmallTanruFormer::PreparedPart> prepared;
  std::vector<std::uint16_t> preparedAt;
  int gismuLookups = 0;           // by reading the entries, before the gismu index is worth building
  LongWord described;             // a word of the last formation, being filled in
  std::string lowered;            // a word in small letters
  Ranking ranking;                // a ranking made on the way to another result
  std::vector<Lujvo> spareLujvo;  // taken off the end of a list, their room kept
  std::unique_ptr<KeywordSearch> keywords;  // made once enough keywords were looked up
  int keywordLookups = 0;
  std::optional<Glossary> glossary;  // read when a caller asks for meanings
  std::vector<std::string> warnings;

  [[nodiscard]] const Dictionary& Dict() const { return lexicon.dictionary; }
  SmallTanruFormer& Small();
  // The parts of the last tanru read, filled from their entries if not yet.
  std::vector<TanruPart>& Parts();
  // Prepares the entry's rafsi when not yet; PreparedEntry then gives them
  // (until the next entry is prepared).
  void PrepareEntry(std::int16_t entry);
  [[nodiscard]] const SmallTanruFormer::PreparedPart& PreparedEntry(std::int16_t entry) const {
    return prepared[preparedAt[static_cast<std::size_t>(entry)] - 1U];
  }
  LongTanruFormer& Longer();
  // The entry (from 1) that holds the rafsi, or 0; builds the lookup when the
  // engine was opened without it.
  std::int16_t EntryOfRafsi(std::string_view rafsi);
  // The entry a word of a tanru names: a keyword (given in capitals), else
  // a gismu or cmavo; 0 for none.
  std::int16_t EntryOfWord(std::string_view capitals);
  // The names the rules of names give the morphology.
  [[nodiscard]] NameRules Names() const { return NameRules{.ForbidLaDoi = rules.bookNames}; }
  [[nodiscard]] MorphologyOptions Morphology() const { return {.namesMayHoldLa = !rules.bookNames}; }
};

// The list made n long, the texts of the words taken off its end kept in
// spare with their room and given back when it grows: a list filled again
// and again allocates nothing once its texts have grown.
// Every field of a lujvo taken back from spare is written again by its filler.
inline void ResizeKeeping(std::vector<Lujvo>& list, std::size_t n, std::vector<Lujvo>& spare) {
  while (list.size() > n) {
    spare.push_back(std::move(list.back()));
    list.pop_back();
  }
  while (list.size() < n) {
    if (spare.empty()) {
      list.emplace_back();
    } else {
      list.push_back(std::move(spare.back()));
      spare.pop_back();
    }
  }
}

// The dictionary's rafsi by their texts, for the word analysis.
class EngineRafsi : public RafsiLookup {
 public:
  explicit EngineRafsi(Engine::State& state) : state_(state) {}
  [[nodiscard]] std::string WordOfRafsi(std::string_view rafsi) const override;

 private:
  Engine::State& state_;
};

// The surface's name of the analysis' kind of word.
Kind KindOf(WordKind kind);

// The dictionary's gismu (in capitals) as lojban is written: in small letters.
void AssignLower(std::string& out, std::string_view text);

// The form of a rafsi by its code, and the terms of a score, as the surface gives them.
Form FormOf(std::uint8_t code);
ScoreTerms TermsOfScore(const kv::ScoreTerms& terms);

// The tanru the records hold as the surface's entries.
void FillTanru(const TanruRecord& tanru, std::vector<Entry>& out);

// Entry i (from 1) as the surface gives it: keyword in capitals, gismu in
// small letters; empty texts for 0.
Entry EntryOf(const Dictionary& dictionary, std::int16_t i);
void AssignEntry(const Dictionary& dictionary, std::int16_t i, Entry& out);

// The rafsi of entry i as a part of a tanru, slot by slot.
void AssignPart(const GismuEntry& entry, TanruPart& part);

// A word formed as a surface lujvo: its text and score, and with details
// its parts and the terms of its score.
void FillLujvo(const LongWord& formed, bool details, Lujvo& out);
// Listed word i of the small method as FillLujvo fills it with details from
// its Describe, without the LongWord between.
void FillSmallLujvo(const SmallTanruFormer& small, std::size_t i, Lujvo& out);

// Entry j (from 1) of the list FormAllLujvo left, with what it is made of.
void FillFromCandidates(const TanruRecord& tanru, const CandidateList& candidates, int j, Lujvo& out);

// The score terms of a lujvo of these rafsi (forms and hyphens as written).
ScoreTerms TermsOfParts(const std::vector<Part>& parts, std::size_t length);

// The listings the glossary has for the word; none without a glossary.
void FillListings(const Glossary* glossary, std::string_view word, std::vector<Listing>& out);

// A message that the dictionary lacks a word or rafsi, with, for a
// dictionary without the cmavo, whose rafsi or which cmavo it is (word in
// small letters; byRafsi when it is a rafsi).
std::string WithCmavoHint(std::string message, std::string_view word, bool byRafsi);

// The best lujvo of the tanru the entries make, into best (nothing when
// an entry is missing or the tanru forms none).
bool BestOfEntries(Engine::State& state, std::span<const std::int16_t> entries, LongWord& best);

}  // namespace kv::words

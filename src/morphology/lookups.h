// Emptying the tanru and filling it from the dictionary, by keyword or by
// rafsi, through one binary search.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"
#include "lexicon/gismu_index.h"
#include "lexicon/rafsi_index.h"
#include "morphology/tanru.h"

namespace kv {

// Empties the record (components 1 to n) and the candidate list.
void ClearTanru(TanruRecord& tanru, CandidateList& candidates, std::uint8_t n);

// 1-based position of an entry whose keyword equals the key exactly, or 0.
std::int16_t FindKeyword(const Dictionary& dictionary, std::string_view keyword);

// FindKeyword's answer, found faster.  Where the keywords strictly ascend
// (as in every dictionary the converter makes), the halving search finds a
// keyword exactly where it stands, so a hash table of the keywords gives
// the same entry.  Elsewhere (a file out of order, or with a keyword twice)
// the halving search itself runs, with each keyword's first eight bytes
// kept as a number so that most probes compare one number instead of two
// texts: the same probes, so the same entry.
class KeywordSearch {
 public:
  // The dictionary must stay as it is while the search is used.
  explicit KeywordSearch(const Dictionary& dictionary);
  [[nodiscard]] std::int16_t Find(std::string_view keyword) const;
  [[nodiscard]] bool Hashed() const { return !table_.empty(); }

 private:
  const Dictionary* dictionary_;
  std::vector<std::uint64_t> prefixes_;  // of entry i at [i - 1]
  std::vector<std::uint16_t> table_;     // entry numbers by hash, 0 for free
  std::size_t mask_ = 0;
};

// 1-based position of an index item whose rafsi equals the key exactly, or 0.
std::int16_t FindRafsi(const RafsiIndex& index, std::string_view rafsi);

// The number of the entry the search of the sorted items names for the
// rafsi, or 0; from the table where start-up built one instead (the
// dictionary being the one the index was built from).
std::int16_t EntryOfRafsi(const RafsiIndex& index, const Dictionary& dictionary, std::string_view rafsi);

// Gives each component its gismu, rafsi and forms from its Keyword.
// Raises the error for each miss; names only the first, and only when the
// error has no text yet.
void FillFromKeywords(TanruRecord& tanru, const Dictionary& dictionary, TurnError& error);

// As FillFromKeywords, but a Keyword that no entry has is looked up as a
// gismu (or cmavo) too; a component found that way takes the entry's own
// keyword.  A text that is both a keyword and a gismu is the keyword.
void FillFromWords(TanruRecord& tanru, const Dictionary& dictionary, const GismuIndex& gismuIndex,
                   TurnError& error);

// Gives each component its gismu and keyword from its first rafsi slot.
void FillFromRafsi(TanruRecord& tanru, const Dictionary& dictionary, const RafsiIndex& index,
                   TurnError& error);

}  // namespace kv

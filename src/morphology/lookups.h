// Emptying the tanru and filling it from the dictionary, by keyword or by
// rafsi, through one binary search.
#pragma once

#include <cstdint>
#include <string_view>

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

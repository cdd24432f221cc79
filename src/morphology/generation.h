// Forming the lujvo of a tanru given by English keywords: the engine's part
// of a turn of the machine-generate mode, shared with the command-line
// companion.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"
#include "shell/dictionary.h"
#include "shell/gismu_index.h"
#include "shell/short_string.h"

namespace kv {

// Appends one component per non-empty text, in order, its Keyword being the
// text in capitals (cut to 20 characters, blanks kept).  Then raises
// "No words entered" for none and "A lujvo must be made of more than one
// gismu" for one.  Texts beyond the sixth non-empty one are not taken and
// raise "A lujvo is made of at most 6 gismu"; the keyword panes never
// offer more than six.
void TakeKeywords(std::span<const std::string_view> texts, TanruRecord& tanru, bool& errorFlag,
                  Text80& errorText);

// Each step only while errorFlag is clear: find every keyword's gismu and
// rafsi, then form, score and rank every lujvo of the tanru.
void GenerateLujvo(const ClusterTables& tables, const Dictionary& dictionary, TanruRecord& tanru,
                   CandidateList& candidates, const Text80& typedWord, std::int16_t& typedWordScore,
                   std::int16_t& lujvoFormedCount, bool& errorFlag, Text80& errorText);

// The same, with each component given by its keyword or by its gismu
// (FillFromWords).
void GenerateLujvo(const ClusterTables& tables, const Dictionary& dictionary, const GismuIndex& gismuIndex,
                   TanruRecord& tanru, CandidateList& candidates, const Text80& typedWord,
                   std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount, bool& errorFlag,
                   Text80& errorText);

}  // namespace kv

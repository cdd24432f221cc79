// Reading a typed lujvo back into its rafsi and their gismu: the chain of
// engine steps that one turn of the translate mode runs, shared by that
// mode and the command-line companion.
#pragma once

#include <cstdint>

#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"
#include "shell/dictionary.h"
#include "shell/rafsi_index.h"
#include "shell/short_string.h"

namespace kv {

inline constexpr std::uint8_t MaxRafsiInTypedLujvo = 6;

// typedWord loses its trailing blanks; then, each step only while errorFlag
// is clear: classify its letters into letterPattern, split it into at most
// six rafsi, rebuild every lujvo of those rafsi (typedWordScore, reset to 0
// first, is above 0 only when one of them spells typedWord, ignoring case),
// reject it as "Invalid form for lujvo" otherwise, and look the rafsi up.
// On success the record holds one component per rafsi with its Rafsi[1],
// Form[1], Gismu and Keyword.  Expects a record and list emptied by
// ClearTanru; the first error raised is the one left in errorText.
void TranslateLujvo(const ClusterTables& tables, const Dictionary& dictionary, const RafsiIndex& index,
                    Text80& typedWord, Text80& letterPattern, TanruRecord& tanru,
                    CandidateList& candidates, std::int16_t& typedWordScore,
                    std::int16_t& lujvoFormedCount, bool& errorFlag, Text80& errorText);

}  // namespace kv

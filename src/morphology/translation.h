// Reading a typed lujvo back into its rafsi and their gismu: the chain of
// engine steps that one turn of the translate mode runs, shared by that
// mode and the command-line companion.
#pragma once

#include <cstdint>

#include "base/turn_error.h"
#include "morphology/engine.h"

namespace kv {

inline constexpr std::uint8_t MaxRafsiInTypedLujvo = 6;

// TypedWord loses its trailing blanks; then, each step only while ErrorFlag
// is clear: classify its letters into LetterPattern, split it into at most
// six rafsi, rebuild every lujvo of those rafsi (TypedWordScore, reset to 0
// first, is above 0 only when one of them spells TypedWord, ignoring case),
// reject it as "Invalid form for lujvo" otherwise, and look the rafsi up.
// On success the record holds one component per rafsi with its Rafsi[1],
// Form[1], Gismu and Keyword.  Expects a record and list emptied by
// ClearTanru; the first error raised is the one left in ErrorText.
void TranslateLujvo(const Lexicon& lexicon, WorkingRecords& work, TurnError& error);

}  // namespace kv

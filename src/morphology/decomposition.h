// Breaking a typed lujvo into its rafsi by the shapes of its letters.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "base/turn_error.h"
#include "morphology/tanru.h"

namespace kv {

// One class letter per character: "Y", "h", "V", "R" (a hyphen r or n) or "C".
// Raises the error when the word ends in a consonant.
void ClassifyLetters(const Text80& word, Text80& pattern, TurnError& error);

// Appends one component per rafsi found (its text in Rafsi[1], its form in
// Form[1]); on an error raises it, replaces its text and stops.
void SplitIntoRafsi(const Text80& word, const Text80& pattern, TanruRecord& tanru, std::uint8_t maxRafsi,
                    TurnError& error);

}  // namespace kv

// Breaking a typed lujvo into its rafsi by the shapes of its letters.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "morphology/tanru.h"

namespace kv {

// One class letter per character: "Y", "h", "V", "R" (a hyphen r or n) or "C".
// Raises the error when the word ends in a consonant.
void ClassifyLetters(const Text80& word, Text80& pattern, bool& errorFlag, Text80& errorText);

// Appends one component per rafsi found (its text in Rafsi[1], its form in
// Form[1]); on an error raises the flag, replaces the text and stops.
void SplitIntoRafsi(const Text80& word, const Text80& pattern, TanruRecord& tanru, std::uint8_t maxRafsi,
                    bool& errorFlag, Text80& errorText);

}  // namespace kv

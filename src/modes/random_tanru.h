// Drawing the tanru the two drills ask about.
#pragma once

#include "lexicon/dictionary.h"
#include "modes/mode_context.h"
#include "morphology/tanru.h"

namespace kv {

// After this many tanru in a row that form no lujvo, a drill gives up
// rather than draw for ever (a dictionary of rafsi-less entries would
// otherwise never ask a question).
inline constexpr int MaxFruitlessDraws = 500;

// Draws the tanru's size (2 to 5, with chances 60, 25, 11 and 4 in 100)
// and, for each component, the keyword of a random dictionary entry.
void PickRandomTanru(Random& random, const Dictionary& dictionary, TanruRecord& tanru);

// Draws tanru until one can form a lujvo, starting the turn afresh before
// each new draw, and leaves it filled from the dictionary.  When the
// dictionary is empty, or MaxFruitlessDraws draws in a row form nothing,
// it says so on a cleared screen under the drill's title, waits for a key
// and sets QuitRequested; it then returns false.
bool DrawTanruThatFormsLujvo(ModeContext& mode, std::string_view drillTitle);

}  // namespace kv

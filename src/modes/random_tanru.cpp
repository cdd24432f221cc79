/*
 * Picks the tanru for both drills by drawing random keywords until a set can form a lujvo. Each
 * draw replaces the tanru in mode.work and is filled from the dictionary before it is tested.
 * Giving up goes through QuitRequested, which also makes RunModeTurns skip its own pause.
 */
#include "modes/random_tanru.h"

#include <string>

#include "modes/mode_screen.h"
#include "modes/mode_turns.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"

namespace kv {

namespace {

int DrawTanruSize(Random& random) {
  const int r = random.Below(100) + 1;
  // The limits are running totals: 60 gives size 2, 61 gives 3, 86 gives 4 and 97 gives 5.
  if (r <= 60) return 2;
  if (r <= 85) return 3;
  if (r <= 96) return 4;
  return 5;
}

void GiveUpDrawing(ModeContext& mode, std::string_view drillTitle, std::string_view reason) {
  Console& console = mode.console;
  console.ClearScreen();
  console.WriteLine(drillTitle);
  console.WriteLine();
  console.WriteLine(reason);
  console.GotoXY(1, PauseRow);
  console.WriteLine("Hit any key to return to the menu");
  mode.control.LastKey = static_cast<char>(mode.keyboard.ReadKey());
  mode.control.QuitRequested = true;
}

}  // namespace

void PickRandomTanru(Random& random, const Dictionary& dictionary, TanruRecord& tanru) {
  tanru.Count = static_cast<std::int16_t>(DrawTanruSize(random));
  for (int k = 1; k <= tanru.Count; ++k) {
    // Entries count from 1, and the dictionary must not be empty. The same entry may be drawn
    // twice in one tanru.
    const int e = random.Below(dictionary.Count()) + 1;
    tanru.Components[k].Keyword = dictionary.Entry(e).Keyword;
  }
}

bool DrawTanruThatFormsLujvo(ModeContext& mode, std::string_view drillTitle) {
  if (mode.lexicon.dictionary.Count() == 0) {
    GiveUpDrawing(mode, drillTitle, "The dictionary holds no gismu, so there is no tanru to ask about.");
    return false;
  }
  for (int draw = 1; draw <= MaxFruitlessDraws; ++draw) {
    // RunModeTurns has already prepared the first draw; later ones must first shed the error and
    // components of the failed draw.
    if (draw > 1) StartTurn(mode.work, mode.error);
    PickRandomTanru(mode.random, mode.lexicon.dictionary, mode.work.Tanru);
    FillFromKeywords(mode.work.Tanru, mode.lexicon.dictionary, mode.error);
    if (FirstValidChoice(mode.work.Tanru)) return true;
  }
  const std::string reason = "None of " + std::to_string(MaxFruitlessDraws) +
                             " tanru drawn in a row can form a lujvo, so the drill ends here.";
  GiveUpDrawing(mode, drillTitle, reason);
  return false;
}

}  // namespace kv

/*
 * Drives each mode as a loop of turns: the forms are reset once, then every turn starts with no
 * error and a cleared tanru, and a pause follows it unless the turn itself asked to quit.
 */
#include "modes/mode_turns.h"

#include "modes/mode_screen.h"
#include "morphology/lookups.h"

namespace kv {

void AskContinueOrEnd(Console& console, Keyboard& keyboard, ModeControl& control) {
  console.GotoXY(1, PauseRow);
  console.WriteLine("Hit any key to continue, * to end");
  control.LastKey = static_cast<char>(keyboard.ReadKey());
  if (control.LastKey == '*') control.QuitRequested = true;
}

void StartTurn(WorkingRecords& work, TurnError& error) {
  error.Clear();
  ClearTanru(work.tanru, work.candidates, TurnTanruComponents);
}

void RunModeTurns(ModeContext& mode, ModeTurn turn) {
  ResetModeForms(mode.forms, mode.layout.InputTopRow);
  do {
    StartTurn(mode.work, mode.error);
    turn(mode);
    // Without this test, a user who had just left the mode would have to press one more key.
    if (!mode.control.QuitRequested) AskContinueOrEnd(mode.console, mode.keyboard, mode.control);
  } while (!mode.control.QuitRequested);
}

}  // namespace kv

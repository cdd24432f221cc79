#include "morphology/lookups.h"
#include "modes/mode_screen.h"

namespace kv {

void StartTurn(ProgramState& state) {
  state.ErrorFlag = false;
  state.ErrorText.Clear();
  ClearTanru(state.tanru, state.candidates, TurnTanruComponents);
}

void RunModeTurns(ProgramState& state, ModeTurn turn) {
  ResetModeForms(state);
  do {
    StartTurn(state);
    turn(state);
    if (!state.QuitRequested) AskContinueOrEnd(state);
  } while (!state.QuitRequested);
}

}  // namespace kv

// The loop of turns that every mode runs, with the pause after each turn.
#pragma once

#include "base/turn_error.h"
#include "modes/mode_context.h"
#include "morphology/engine.h"
#include "terminal/console.h"

namespace kv {

// The pause after a turn: one byte into LastKey; "*" ends the mode.  The
// second byte of an extended key stays for the next input.
void AskContinueOrEnd(Console& console, Keyboard& keyboard, ModeControl& control);

// The shared start of a turn: no error pending, tanru and list empty.
void StartTurn(WorkingRecords& work, TurnError& error);

// The loop every mode runs: forms once, then turns until QuitRequested.
using ModeTurn = void (*)(ModeContext& mode);
void RunModeTurns(ModeContext& mode, ModeTurn turn);

}  // namespace kv

// Start-up, the title screen and the main menu: the program's one top-level loop.
#pragma once

#include <string_view>

#include "app/program_state.h"
#include "base/program_exit.h"
#include "platform/console.h"

namespace kv {

inline constexpr std::uint8_t ProgramTextColour = 3;  // cyan

// Clears the screen and writes the 21 rows of the title screen.
void ShowTitleScreen(Console& console);

// Draws the menu, runs the chosen modes and returns when Q or q is read.
void RunMainMenu(ProgramState& state);

// The whole run: title screen, loading, menu, and the exit steps.  Returns
// the exit status (0).  A fatal error ends it by throwing ProgramExit with
// the message it left on the screen, the full rafsi index among them (after
// the exit steps, so the caller only has to show the message again).
int RunProgram(ProgramState& state);

}  // namespace kv

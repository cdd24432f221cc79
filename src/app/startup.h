// Start-up, the title screen and the main menu: the program's one top-level loop.
#pragma once

#include <string>
#include <string_view>

#include "app/program_state.h"
#include "base/program_exit.h"
#include "lexicon/dictionary_loader.h"
#include "platform/services.h"
#include "terminal/console.h"

namespace kv {

inline constexpr std::uint8_t ProgramTextColour = 3;  // cyan

// Clears the screen and writes the 21 rows of the title screen.
void ShowTitleScreen(Console& console);

// Draws the menu, runs the chosen modes and returns when Q or q is read.
void RunMainMenu(ProgramState& state);

// A start that failed on the dictionary: it could not be read, or it holds
// more lines or rafsi than the tables do.  It carries FailedStartStatus and
// the message the screen showed, for main to say again once the terminal is
// given back.
struct FailedStart : ProgramExit {};

inline constexpr int FailedStartStatus = 1;

// Long enough to read a file error before the program ends.
inline constexpr int FatalMessagePauseMs = 3000;

// Ends a start whose dictionary could not be read: the message between
// empty lines, a pause of 3 seconds, then FailedStart carrying it.  With no
// message (the file's end test failed) the program ends at once and
// silently, as a stop from outside ends it: ProgramExit, status 0.
[[noreturn]] void EndOnFileError(Console& console, Pause& pause, const std::string& message);

// The whole run: title screen, loading, menu, and the exit steps.  Returns
// the exit status (0).  A failed start throws FailedStart: a dictionary that
// cannot be read after its message and pause (EndOnFileError), one with too
// many rafsi after its message and the exit steps.  Any other fatal end
// throws ProgramExit.
int RunProgram(ProgramState& state, std::string_view dictionaryPath = DictionaryFileName);

}  // namespace kv

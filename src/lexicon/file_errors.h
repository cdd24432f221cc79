// The fatal end of a failed file operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/program_exit.h"
#include "base/short_string.h"
#include "platform/services.h"
#include "terminal/console.h"

namespace kv {

// The program's own words for a file result code; "Unknown error" when unlisted.
Text80 FileErrorMessage(std::int16_t code);

// Takes the file's pending result.  Zero returns at once; anything else is
// written as "File error <code>. <message>" between empty lines, followed by
// a pause of 3 seconds, and ends the program by throwing ProgramExit.
void CheckFileResult(TextFile& file, Console& console, Pause& pause);

inline constexpr int FatalMessagePauseMs = 3000;

// The shared end of every fatal error met while reading the dictionary:
// the message between empty lines, the pause, then ProgramExit carrying it.
[[noreturn]] void StopWithMessage(Console& console, Pause& pause, std::string_view message);

}  // namespace kv

// The full-screen program's command line, read before the terminal is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  std::optional<std::string> dictionary;  // --dict FILE
  std::string problem;                    // what is wrong, for a usage error
};

[[nodiscard]] CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments);

inline constexpr std::string_view ProgramUsage =
    "Usage: korvantelix [--dict FILE]\n"
    "       korvantelix --help | --version\n";

inline constexpr std::string_view ProgramHelp =
    "\n"
    "A full-screen drill and tool for the lujvo of lojban, in a terminal of at\n"
    "least 80x25.\n"
    "\n"
    "  --dict FILE  the dictionary to read\n"
    "  --help       this text\n"
    "  --version    the version\n"
    "\n"
    "Without --dict the dictionary is $KORVANTELIX_DICT when set, else\n"
    "RAFDATA.ENG in the current directory, else the copy installed with the\n"
    "program.  NO_COLOR set and not empty turns colour off.  See korvantelix(1).\n";

}  // namespace kv

// The one way out from deep inside the program.
#pragma once

#include <string>

namespace kv {

// Ends the program from wherever it is raised.  The entry point catches it,
// restores the terminal and shows the message again on the normal screen.
struct ProgramExit {
  int status = 0;
  std::string message;  // what was on the screen as the program ended, if any
};

}  // namespace kv

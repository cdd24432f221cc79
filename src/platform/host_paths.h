// What the host can tell a program about where it stands.
#pragma once

#include <string>

namespace kv {

// The running program's own file, symbolic links resolved (so a link on
// the PATH leads to the real install); empty when the system will not say.
[[nodiscard]] std::string RunningExecutable();

// The current directory, empty when it cannot be named (removed, say).
[[nodiscard]] std::string CurrentDirectory();

// True when something of that name is there, following symbolic links.
[[nodiscard]] bool PathExists(const std::string& path);

}  // namespace kv

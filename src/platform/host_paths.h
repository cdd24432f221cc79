// What the host can tell a program about where it stands.
#pragma once

#include <optional>
#include <string>

namespace kv {

// The running program's own file, symbolic links resolved (so a link on
// the PATH leads to the real install); empty when the system will not say.
[[nodiscard]] std::string RunningExecutable();

// The current directory, empty when it cannot be named (removed, say).
[[nodiscard]] std::string CurrentDirectory();

// True when something of that name is there, following symbolic links.
[[nodiscard]] bool PathExists(const std::string& path);

// Why the file may have been put there by another user: the directory that
// holds it is one every user may write to (a sticky bit only keeps them
// from each other's files), and the file, or the symbolic link by that
// name, belongs to a user who is neither this process's effective user nor
// root.  "owned by uid 65534 in a directory every user may write to";
// nothing when it is not so, or cannot be told.
[[nodiscard]] std::optional<std::string> ForeignFileInSharedDirectory(const std::string& path);

}  // namespace kv

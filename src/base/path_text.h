// File names taken apart and put together as texts, the way
// std::filesystem::path does it on POSIX, without building paths: a program
// that only needs a few names at start-up should not pay for that machinery.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// path(name).parent_path(): "/opt/bin/prog" -> "/opt/bin", "/prog" -> "/",
// "prog" -> "", "dir/" -> "dir".
[[nodiscard]] std::string ParentPath(std::string_view name);

// path(directory) / part, for a part that is one relative file name:
// "/opt" + "x" -> "/opt/x", "/" + "x" -> "/x", "" + "x" -> "x".
[[nodiscard]] std::string AppendPath(std::string_view directory, std::string_view part);

// path(name).lexically_normal(): "." and "dir/.." taken out, runs of
// slashes made one; "a/./b/../c" -> "a/c", "./" -> ".", "/../x" -> "/x".
[[nodiscard]] std::string NormalPath(std::string_view name);

}  // namespace kv

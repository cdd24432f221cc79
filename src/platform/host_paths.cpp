/*
 * Asks the kernel afresh on each call and keeps no state; a failed system call comes back as an
 * empty string, false or nullopt, so callers can't tell why it failed.
 */
#include "platform/host_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "base/path_text.h"

namespace kv {

std::string RunningExecutable() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // A full buffer may be a cut name.
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  // readlink writes no terminating NUL, so the string has to be built from the returned length.
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

std::optional<std::string> ForeignFileInSharedDirectory(const std::string& path) {
  const std::string parent = ParentPath(path);
  struct stat directory {};
  if (path.empty() || ::stat(parent.empty() ? "." : parent.c_str(), &directory) != 0) return std::nullopt;
  if ((directory.st_mode & S_IWOTH) == 0) return std::nullopt;
  const uid_t self = ::geteuid();
  struct stat link {};
  struct stat file {};
  // lstat looks at the name itself and stat at what it leads to, so a dangling link is still
  // judged by its own owner; a failed call yields a null that the loop skips.
  for (const auto* info : {::lstat(path.c_str(), &link) == 0 ? &link : nullptr,
                           ::stat(path.c_str(), &file) == 0 ? &file : nullptr}) {
    if (info != nullptr && info->st_uid != self && info->st_uid != 0) {
      return "owned by uid " + std::to_string(info->st_uid) + " in a directory every user may write to";
    }
  }
  return std::nullopt;
}

}  // namespace kv

#include "cli/streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kv::cli {

StandardOutput::StandardOutput() { std::setvbuf(stdout, nullptr, _IONBF, 0); }

bool StandardOutput::Write(std::string_view bytes, int& error) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size()) return true;
  error = errno;
  return false;
}

bool StandardOutput::Close(int& error) {
  errno = 0;
  if (std::fclose(stdout) == 0 || errno == EBADF) return true;
  error = errno;
  return false;
}

bool StandardError::Write(std::string_view bytes, int& error) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stderr) == bytes.size()) return true;
  error = errno;
  return false;
}

std::ptrdiff_t StandardInput::Read(char* into, std::size_t room) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, into, room);
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

}  // namespace kv::cli

/*
 * Passes bytes between the CLI and the process's standard streams, writing through stdio but
 * reading straight from the descriptor. A failure comes back as false or -1 with errno copied into
 * error, which a successful call leaves untouched.
 */
#include "cli/streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kv::cli {

// setvbuf must come before any other operation on stdout.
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

StandardInput::StandardInput() : closed_(::fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF) {}

std::ptrdiff_t StandardInput::Read(char* into, std::size_t room, int& error) {
  if (closed_) {
    error = EBADF;
    return -1;
  }
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, into, room);
    if (got >= 0) return got;
    // A signal arrived before any byte was read, so trying again loses nothing.
    if (errno == EINTR) continue;
    error = errno;
    return -1;
  }
}

}  // namespace kv::cli

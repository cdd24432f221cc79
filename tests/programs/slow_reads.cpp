// Preloaded (LD_PRELOAD) into a program under test to make its file access
// awkward the way a busy or remote disk can:
//   KV_SLOW_READ_MS=N      every read(2) of a regular file waits N ms first;
//   KV_INTERRUPT_CALLS=1   every other open(2) and read(2) of a regular file
//                          fails with EINTR before it is tried.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <ctime>

namespace {

long Setting(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtol(text, nullptr, 10) : 0;
}

bool IsRegular(int fd) {
  struct stat info {};
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// True on every other call: the one piece of state a stand-in for a
// signal's timing needs.
bool InterruptNow() {
  static bool interrupt = false;
  interrupt = !interrupt;
  return interrupt && Setting("KV_INTERRUPT_CALLS") != 0;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buf, size_t nbytes) {
  using ReadFunction = ssize_t (*)(int, void*, size_t);
  static const auto realRead = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  if (IsRegular(fd)) {
    if (InterruptNow()) {
      errno = EINTR;
      return -1;
    }
    const long ms = Setting("KV_SLOW_READ_MS");
    timespec wait{ms / 1000, (ms % 1000) * 1000000};
    if (ms > 0) nanosleep(&wait, nullptr);  // a signal cuts it short, as it would a slow disk
  }
  return realRead(fd, buf, nbytes);
}

extern "C" int open(const char* file, int oflag, ...) {
  using OpenFunction = int (*)(const char*, int, ...);
  static const auto realOpen = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
  mode_t mode = 0;
  if ((oflag & (O_CREAT | O_TMPFILE)) != 0) {
    va_list rest;
    va_start(rest, oflag);
    mode = static_cast<mode_t>(va_arg(rest, int));
    va_end(rest);
  }
  struct stat info {};
  if (stat(file, &info) == 0 && S_ISREG(info.st_mode) && InterruptNow()) {
    errno = EINTR;
    return -1;
  }
  return realOpen(file, oflag, mode);
}

// Preloaded (LD_PRELOAD) into a program under test: every read(2) of a
// regular file waits a while first, so a long read can be watched and
// interrupted.  The wait is KV_SLOW_READ_MS milliseconds (default 50).
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

long WaitMs() {
  const char* text = std::getenv("KV_SLOW_READ_MS");
  return text != nullptr ? std::atol(text) : 50;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  static const auto realRead = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const long ms = WaitMs();
    timespec wait{ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&wait, nullptr);  // a signal cuts it short, as it would a slow disk
  }
  return realRead(fd, buffer, size);
}

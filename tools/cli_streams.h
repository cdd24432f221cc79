// Standard input and output of korvantelix-cli without iostreams: a CLI
// process is over in about a millisecond, and the locale machinery that
// iostreams set up at start costs a good share of that and of its memory.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace kv::cli {

// Collects text and writes it to a descriptor when full and when destroyed,
// so a temporary (ErrorOut() << ...) writes its one message at once.
class OutputBuffer {
 public:
  explicit OutputBuffer(int fd) : fd_(fd) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  ~OutputBuffer() { Flush(); }

  OutputBuffer& operator<<(std::string_view text) {
    while (!text.empty()) {
      if (used_ == sizeof buffer_) Flush();
      const std::size_t take = std::min(text.size(), sizeof buffer_ - used_);
      text.copy(buffer_ + used_, take);
      used_ += take;
      text.remove_prefix(take);
    }
    return *this;
  }
  OutputBuffer& operator<<(const std::string& text) { return *this << std::string_view(text); }
  OutputBuffer& operator<<(const char* text) { return *this << std::string_view(text); }
  OutputBuffer& operator<<(char c) { return *this << std::string_view(&c, 1); }
  template <std::integral N>
  requires(!std::same_as<N, char> && !std::same_as<N, bool>) OutputBuffer& operator<<(N number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }

  void Flush() {
    std::size_t done = 0;
    while (done < used_) {
      const ssize_t wrote = ::write(fd_, buffer_ + done, used_ - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        // Nowhere to write to: the text is dropped and the failure kept, as
        // a stream keeps its failed state.
        error_ = wrote < 0 ? errno : EIO;
        break;
      }
      done += static_cast<std::size_t>(wrote);
    }
    used_ = 0;
  }

  // False once a write has failed; Error() is then its errno.
  explicit operator bool() const { return error_ == 0; }
  [[nodiscard]] int Error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
  std::size_t used_ = 0;
  char buffer_[1 << 15];
};

inline OutputBuffer StandardOut() { return OutputBuffer(STDOUT_FILENO); }
inline OutputBuffer ErrorOut() { return OutputBuffer(STDERR_FILENO); }

// Lines of a descriptor as std::getline gives them: without the line feed,
// a last line without one included, nothing after a final line feed.
class InputLines {
 public:
  explicit InputLines(int fd) : fd_(fd) {}

  bool Next(std::string& line) {
    line.clear();
    for (;;) {
      const std::string_view rest(buffer_ + start_, end_ - start_);
      const std::size_t feed = rest.find('\n');
      if (feed != std::string_view::npos) {
        line.append(rest.substr(0, feed));
        start_ += feed + 1;
        return true;
      }
      line.append(rest);
      start_ = end_ = 0;
      if (ended_) return !line.empty();
      const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        ended_ = true;
        return !line.empty();
      }
      end_ = static_cast<std::size_t>(got);
    }
  }

 private:
  int fd_;
  bool ended_ = false;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  char buffer_[1 << 15];
};

}  // namespace kv::cli

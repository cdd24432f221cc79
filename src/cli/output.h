// The CLI's output, gathered in a buffer of its own and written to its sink
// in large pieces.  After a failed write nothing more is written, and the
// reason of that first failure is kept for the message.  (No iostreams:
// their start-up, the locale and eight standard streams, would cost every
// run some 45,000 instructions and a dozen page faults, and each << through
// them several times what it costs here.)
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cli/streams.h"

namespace kv::cli {

class Output {
 public:
  explicit Output(ByteSink& sink) : sink_(sink) {}

  Output& operator<<(std::string_view text) {
    if (text.size() < static_cast<std::size_t>(end_ - next_)) {
      next_ = std::copy(text.begin(), text.end(), next_);
    } else {
      Overflow(text);
    }
    return *this;
  }
  Output& operator<<(char c) {
    if (next_ != end_) {
      *next_++ = c;
    } else {
      Overflow(std::string_view(&c, 1));
    }
    return *this;
  }
  Output& operator<<(int number);
  Output& operator<<(std::uint64_t number);

  // Room for up to MaxRoom bytes written in place, for a line put together
  // at once; then Wrote(where the writing ended).  After a failed write the
  // room is a scratch area that nothing reads.
  static constexpr std::size_t MaxRoom = 64;
  char* Room(std::size_t bytes) {
    if (bytes <= static_cast<std::size_t>(end_ - next_)) {
      scratchGiven_ = false;
      return next_;
    }
    return MakeRoom(bytes);
  }
  // The number in decimal at `at` (room for 11 bytes); where it ends.
  static char* Decimal(char* at, int number);
  void Wrote(char* end) {
    if (!scratchGiven_) next_ = end;
  }

  [[nodiscard]] bool Failed() const { return failed_; }
  // The errno of the failed write, 0 when it gave none.
  [[nodiscard]] int Error() const { return error_; }

  // Writes what is gathered; false once any write has failed.
  bool Flush();

 private:
  static constexpr std::size_t Capacity = 1 << 16;

  // The buffer is full, or not made yet: nothing is allocated for a run
  // that writes nothing.
  void Overflow(std::string_view text);
  char* MakeRoom(std::size_t bytes);
  std::array<char, MaxRoom> scratch_{};
  bool scratchGiven_ = false;
  void Write(std::string_view text);

  ByteSink& sink_;
  std::unique_ptr<char[]> buffer_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace kv::cli

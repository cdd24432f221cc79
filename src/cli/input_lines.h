// The lines of the CLI's input: without the newline, NUL bytes and a CR
// kept, a last line without a newline a line too.  Whatever has been
// written goes out before the reading waits for more input, so that a
// person or a program taking turns with this one sees each answer before
// giving the next word, while a file or a pipe that is already full is read
// in large pieces with few writes in between.
//
// The memory is bounded whatever the input: a line longer than the most a
// line may hold is given as its first bytes with its whole length, and the
// rest of it is read past, not kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "cli/streams.h"

namespace kv::cli {

// The most a line of the CLI's input may hold.  A lujvo to split has at most
// 80 letters, a word of a tanru at most 20; a tanru of 150 such words
// separated by " + " still fits.  That is far past any tanru a lujvo is made
// of, so a longer line is no word and no tanru, while 4 KiB keeps what a
// line costs in memory and in a message small.
inline constexpr std::size_t MaxInputLineBytes = 4096;

class InputLines {
 public:
  InputLines(ByteSource& source, Output& out, std::size_t maxLine = MaxInputLineBytes)
      : source_(source), out_(out), maxLine_(maxLine), buffer_(FirstSize) {}

  // False at the end of the input or on a read error (Error() tells which);
  // a line cut short by a read error is not given.
  bool Next(std::string_view& line);

  // The line last given was longer than maxLine: it held only its first
  // maxLine bytes, and Length() is its whole length.
  [[nodiscard]] bool TooLong() const { return tooLong_; }
  [[nodiscard]] std::uint64_t Length() const { return length_; }

  // The errno of the read that failed (EIO when it gave none); 0 while none has.
  [[nodiscard]] int Error() const { return error_; }

 private:
  static constexpr std::size_t FirstSize = 1 << 16;

  // More input after what is kept of the line begun: the buffer grows when
  // that line fills it, up to maxLine.
  void Fill();
  // The line begun is longer than maxLine: keeps its first bytes and reads
  // on to its end.
  bool SkipLongLine(std::string_view& line);

  ByteSource& source_;
  Output& out_;
  std::size_t maxLine_;
  std::vector<char> buffer_;
  std::string head_;         // the first bytes of a line too long
  std::size_t start_ = 0;    // the line begun
  std::size_t scanned_ = 0;  // where no newline was found before
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool tooLong_ = false;
  std::uint64_t length_ = 0;
  int error_ = 0;
};

}  // namespace kv::cli

// The lines of the CLI's input: without the newline, NUL bytes and a CR
// kept, a last line without a newline a line too.  A line too long for the
// memory is out of memory, not the end of the input.  Whatever has been
// written goes out before the reading waits for more input, so that a
// person or a program taking turns with this one sees each answer before
// giving the next word, while a file or a pipe that is already full is read
// in large pieces with few writes in between.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/output.h"
#include "cli/streams.h"

namespace kv::cli {

class InputLines {
 public:
  InputLines(ByteSource& source, Output& out) : source_(source), out_(out), buffer_(FirstSize) {}

  // False at the end of the input or on a read error.
  bool Next(std::string_view& line);

 private:
  static constexpr std::size_t FirstSize = 1 << 16;

  // More input after what is kept of the line begun: the buffer grows when
  // that line fills it.
  void Fill();

  ByteSource& source_;
  Output& out_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;    // the line begun
  std::size_t scanned_ = 0;  // where no newline was found before
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

}  // namespace kv::cli

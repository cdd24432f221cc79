/*
 * Serves a string's bytes through the disk reader's own line code by overriding its source hooks,
 * and counts lines, opens and closes. Opening resets the line count and the byte position, so a
 * failure set for a line applies anew to each opening.
 */
#include "support/memory_text_file.h"

#include <algorithm>

namespace kv {

Text80 MemoryTextFile::ReadLine() {
  Text80 line = DiskTextFile::ReadLine();
  ++linesRead_;
  if (linesRead_ == failLine_ && result_ == file_result::Ok) result_ = failLineCode_;
  return line;
}

bool MemoryTextFile::ReadLines(const std::function<bool(std::string_view)>& take) {
  return DiskTextFile::ReadLines([&](std::string_view line) {
    ++linesRead_;
    if (linesRead_ != failLine_) return take(line);
    result_ = failLineCode_;  // the line read fails, and reading stops there
    return false;
  });
}

void MemoryTextFile::Close() {
  DiskTextFile::Close();
  ++closes_;
  if (result_ == file_result::Ok && closeResult_ != 0) result_ = closeResult_;
}

bool MemoryTextFile::OpenSource(const std::string& name) {
  openedName_ = name;
  ++opens_;
  linesRead_ = 0;
  served_ = 0;
  if (openResult_ != 0) {
    result_ = openResult_;
    return false;
  }
  return true;
}

std::ptrdiff_t MemoryTextFile::ReadSource(char* buffer, std::size_t size) {
  // served_ grows only by what was copied, so the subtraction cannot wrap; once all bytes are
  // served the count is 0.
  std::size_t count = std::min(size, bytes_.size() - served_);
  if (piece_ != 0) count = std::min(count, piece_);
  bytes_.copy(buffer, count, served_);
  served_ += count;
  return static_cast<std::ptrdiff_t>(count);
}

}  // namespace kv

#include "support/memory_text_file.h"

namespace kv {

Text80 MemoryTextFile::ReadLine() {
  Text80 line = DiskTextFile::ReadLine();
  ++linesRead_;
  if (linesRead_ == failLine_ && result_ == file_result::Ok) result_ = failLineCode_;
  return line;
}

void MemoryTextFile::Close() {
  DiskTextFile::Close();
  ++closes_;
  if (result_ == file_result::Ok && closeResult_ != 0) result_ = closeResult_;
}

std::optional<std::string> MemoryTextFile::OpenBytes(const std::string& name) {
  openedName_ = name;
  ++opens_;
  linesRead_ = 0;
  if (openResult_ != 0) {
    result_ = openResult_;
    return std::nullopt;
  }
  return bytes_;
}

}  // namespace kv

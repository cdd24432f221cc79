// A text file held in memory, read exactly as a file on disk is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_file.h"

namespace kv {

// A file that is not on disk: its bytes, or the result code its opening
// gives; a test can also make one line read or the closing fail, or have
// the bytes come a few at a time to cross the reader's buffer edges.
class MemoryTextFile : public DiskTextFile {
 public:
  explicit MemoryTextFile(std::string bytes) : bytes_(std::move(bytes)) {}
  static MemoryTextFile Failing(std::int16_t openResult) {
    MemoryTextFile f("");
    f.openResult_ = openResult;
    return f;
  }

  // The lineNumber-th line read (from 1) of each opening leaves code.
  void FailReadAt(int lineNumber, std::int16_t code) {
    failLine_ = lineNumber;
    failLineCode_ = code;
  }
  void FailClose(std::int16_t code) { closeResult_ = code; }
  // Each read hands over at most this many bytes.
  void ServeInPiecesOf(std::size_t bytes) { piece_ = bytes; }

  // The name the program last opened, and how often it opened and closed.
  [[nodiscard]] const std::string& OpenedName() const { return openedName_; }
  [[nodiscard]] int OpenCount() const { return opens_; }
  [[nodiscard]] int CloseCount() const { return closes_; }

  Text80 ReadLine() override;
  bool ReadLines(const std::function<bool(std::string_view)>& take) override;
  void Close() override;

 protected:
  bool OpenSource(const std::string& name) override;
  std::ptrdiff_t ReadSource(char* buffer, std::size_t size) override;
  void CloseSource() override {}

 private:
  std::string bytes_;
  std::size_t served_ = 0;
  std::size_t piece_ = 0;  // 0: as much as is asked for
  std::int16_t openResult_ = 0;
  int failLine_ = 0;
  std::int16_t failLineCode_ = 0;
  std::int16_t closeResult_ = 0;
  int linesRead_ = 0;
  std::string openedName_;
  int opens_ = 0;
  int closes_ = 0;
};

}  // namespace kv

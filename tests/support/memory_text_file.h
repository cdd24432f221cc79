// A text file held in memory, read exactly as a file on disk is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text_file.h"

namespace kv {

// A file that is not on disk: its bytes, or the result code its opening
// gives; a test can also make one line read or the closing fail.
class MemoryTextFile : public DiskTextFile {
 public:
  explicit MemoryTextFile(std::string bytes) : bytes_(std::move(bytes)) {}
  static MemoryTextFile Failing(std::int16_t openResult) {
    MemoryTextFile f("");
    f.openResult_ = openResult;
    return f;
  }

  // The lineNumber-th ReadLine (from 1) of each opening leaves code.
  void FailReadAt(int lineNumber, std::int16_t code) {
    failLine_ = lineNumber;
    failLineCode_ = code;
  }
  void FailClose(std::int16_t code) { closeResult_ = code; }

  // The name the program last opened, and how often it opened and closed.
  [[nodiscard]] const std::string& OpenedName() const { return openedName_; }
  [[nodiscard]] int OpenCount() const { return opens_; }
  [[nodiscard]] int CloseCount() const { return closes_; }

  Text80 ReadLine() override;
  void Close() override;

 protected:
  std::optional<std::string> OpenBytes(const std::string& name) override;

 private:
  std::string bytes_;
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

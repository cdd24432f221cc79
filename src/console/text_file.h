// Text files on disk, and the same reader over bytes held in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/system.h"

namespace kv {

// Reads a whole file's bytes when it is opened and serves its lines from
// them; result codes follow the old DOS numbering (2 file not found,
// 3 path not found, 5 access denied, 100 read past the end, 103 not open, ...).
class DiskTextFile : public TextFile {
 public:
  void Assign(std::string_view name) override;
  void Reset() override;
  bool Eof() override;
  Text80 ReadLine() override;
  void Close() override;
  std::int16_t TakeResult() override;

 protected:
  // Where the bytes come from; the in-memory file overrides it.
  // Returns the bytes, or sets result_ and returns nothing.
  virtual std::optional<std::string> OpenBytes(const std::string& name);
  std::int16_t result_ = 0;

 private:
  std::string name_;
  bool assigned_ = false;
  bool open_ = false;
  std::string bytes_;
  std::size_t pos_ = 0;
};

// A file that is not on disk: its bytes, or the result code its opening gives.
class MemoryTextFile : public DiskTextFile {
 public:
  explicit MemoryTextFile(std::string bytes) : bytes_(std::move(bytes)) {}
  static MemoryTextFile Failing(std::int16_t openResult) {
    MemoryTextFile f("");
    f.openResult_ = openResult;
    return f;
  }

 protected:
  std::optional<std::string> OpenBytes(const std::string& name) override;

 private:
  std::string bytes_;
  std::int16_t openResult_ = 0;
};

}  // namespace kv

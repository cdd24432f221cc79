// The CLI's streams in memory: an input given as a text (served in pieces,
// each read noted with what the output held by then, perhaps failing at its
// end), an output kept as a text that can be made to fail.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/streams.h"

namespace kv::test {

class MemorySink : public cli::ByteSink {
 public:
  // Takes at most `room` bytes in all; a write past them fails with ENOSPC.
  explicit MemorySink(std::size_t room = std::string::npos) : room_(room) {}

  bool Write(std::string_view bytes, int& error) override {
    ++writes;
    if (text.size() + bytes.size() > room_) {
      error = ENOSPC;
      return false;
    }
    text += bytes;
    return true;
  }
  bool Close(int& error) override {
    ++closes;
    if (closeError == 0) return true;
    error = closeError;
    return false;
  }

  std::string text;
  int writes = 0;
  int closes = 0;
  int closeError = 0;  // what closing fails with; 0 for success

 private:
  std::size_t room_;
};

class MemorySource : public cli::ByteSource {
 public:
  explicit MemorySource(std::string bytes, std::size_t piece = std::string::npos,
                        const MemorySink* out = nullptr)
      : bytes_(std::move(bytes)), piece_(piece), out_(out) {}

  // After the bytes, every read fails with this errno (0: one that gives
  // none) instead of ending.
  void FailAtTheEnd(int error) {
    failing_ = true;
    failure_ = error;
  }

  std::ptrdiff_t Read(char* into, std::size_t room, int& error) override {
    if (out_ != nullptr) written.push_back(out_->text.size());
    if (failing_ && at_ == bytes_.size()) {
      error = failure_;
      return -1;
    }
    const std::size_t n = std::min({room, piece_, bytes_.size() - at_});
    std::copy_n(bytes_.data() + at_, n, into);
    at_ += n;
    return static_cast<std::ptrdiff_t>(n);
  }

  // For each read, the bytes the watched output had received by then.
  std::vector<std::size_t> written;

 private:
  std::string bytes_;
  std::size_t at_ = 0;
  std::size_t piece_;
  const MemorySink* out_;
  bool failing_ = false;
  int failure_ = 0;
};

}  // namespace kv::test

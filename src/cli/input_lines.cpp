/*
 * Cuts the input into lines within one buffer: start_ marks the line begun, scanned_ how far no
 * newline was found, end_ where the bytes read end. Next searches and calls Fill until it has a
 * newline, the end of input or too long a line, which SkipLongLine reads past. A line given points
 * into buffer_ or head_, so it holds only until the next call.
 */
#include "cli/input_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kv::cli {

namespace {

const char* FindNewline(const char* from, std::size_t count) {
  return static_cast<const char*>(std::memchr(from, '\n', count));
}

}  // namespace

bool InputLines::Next(std::string_view& line) {
  tooLong_ = false;
  for (;;) {
    const char* first = buffer_.data() + start_;
    if (const char* newline = FindNewline(buffer_.data() + scanned_, end_ - scanned_)) {
      const auto length = static_cast<std::size_t>(newline - first);
      start_ = scanned_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
      line = std::string_view(first, std::min(length, maxLine_));
      tooLong_ = length > maxLine_;
      length_ = length;
      return true;
    }
    scanned_ = end_;
    if (end_ - start_ > maxLine_) return SkipLongLine(line);
    if (atEnd_) {
      // After a read error the line begun is dropped, as its rest is unknown.
      if (start_ == end_ || error_ != 0) return false;
      line = std::string_view(first, end_ - start_);
      length_ = line.size();
      start_ = end_;
      return true;
    }
    Fill();
  }
}

bool InputLines::SkipLongLine(std::string_view& line) {
  // Copied out, since the reads below overwrite the buffer.
  head_.assign(buffer_.data() + start_, maxLine_);
  length_ = end_ - start_;
  start_ = scanned_ = end_ = 0;
  for (;;) {
    if (atEnd_) {
      if (error_ != 0) return false;
      break;
    }
    Fill();
    if (const char* newline = FindNewline(buffer_.data(), end_)) {
      const auto rest = static_cast<std::size_t>(newline - buffer_.data());
      length_ += rest;
      start_ = scanned_ = rest + 1;
      break;
    }
    length_ += end_;
    end_ = 0;
  }
  line = head_;
  tooLong_ = true;
  return true;
}

void InputLines::Fill() {
  const std::size_t kept = end_ - start_;
  if (start_ > 0) std::memmove(buffer_.data(), buffer_.data() + start_, kept);
  scanned_ -= start_;
  start_ = 0;
  end_ = kept;
  // The one byte past maxLine_ lets Next tell a line too long from one that just fits.
  if (end_ == buffer_.size()) buffer_.resize(std::min(buffer_.size() * 2, maxLine_ + 1));
  out_.Flush();
  int error = 0;
  const std::ptrdiff_t got = source_.Read(buffer_.data() + end_, buffer_.size() - end_, error);
  if (got < 0) {
    error_ = error != 0 ? error : EIO;
    atEnd_ = true;
  } else if (got == 0) {
    atEnd_ = true;
  } else {
    end_ += static_cast<std::size_t>(got);
  }
}

}  // namespace kv::cli

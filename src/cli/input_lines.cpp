#include "cli/input_lines.h"

#include <cstring>

namespace kv::cli {

bool InputLines::Next(std::string_view& line) {
  for (;;) {
    const char* first = buffer_.data() + start_;
    const auto* newline =
        static_cast<const char*>(std::memchr(buffer_.data() + scanned_, '\n', end_ - scanned_));
    if (newline != nullptr) {
      line = std::string_view(first, static_cast<std::size_t>(newline - first));
      start_ = scanned_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
      return true;
    }
    scanned_ = end_;
    if (atEnd_) {
      if (start_ == end_) return false;
      line = std::string_view(first, end_ - start_);
      start_ = end_;
      return true;
    }
    Fill();
  }
}

void InputLines::Fill() {
  const std::size_t kept = end_ - start_;
  if (start_ > 0) std::memmove(buffer_.data(), buffer_.data() + start_, kept);
  scanned_ -= start_;
  start_ = 0;
  end_ = kept;
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  out_.Flush();
  const std::ptrdiff_t got = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
  if (got <= 0) {
    atEnd_ = true;  // the end, or a read error, which ends the input as well
  } else {
    end_ += static_cast<std::size_t>(got);
  }
}

}  // namespace kv::cli

#include "cli/output.h"

#include <charconv>

namespace kv::cli {

Output& Output::operator<<(int number) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

Output& Output::operator<<(std::uint64_t number) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

bool Output::Flush() {
  if (buffer_) {
    Write(std::string_view(buffer_.get(), static_cast<std::size_t>(next_ - buffer_.get())));
    next_ = buffer_.get();
  }
  return !failed_;
}

void Output::Overflow(std::string_view text) {
  if (failed_) return;
  if (buffer_) {
    Flush();
    if (failed_) return;
  } else {
    buffer_.reset(new char[Capacity]);
    next_ = buffer_.get();
    end_ = next_ + Capacity;
  }
  if (text.size() < Capacity) {
    next_ = std::copy(text.begin(), text.end(), next_);
  } else {
    Write(text);
  }
}

void Output::Write(std::string_view text) {
  if (failed_ || text.empty()) return;
  if (!sink_.Write(text, error_)) {
    failed_ = true;
    next_ = end_ = buffer_.get();  // from now on every text goes to Overflow, which drops it
  }
}

}  // namespace kv::cli

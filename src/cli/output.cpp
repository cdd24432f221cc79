#include "cli/output.h"

namespace kv::cli {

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

/*
 * Gathers output in a buffer made at the first need and passes it to the sink when room runs out
 * or Flush is called. Until then next_ and end_ are both null, and after a failed write they are
 * equal again, so in both cases new text takes the slow path through Overflow or MakeRoom. No
 * destructor flushes: Flush must be called at the end, or the gathered bytes are lost.
 */
#include "cli/output.h"

#include <array>
#include <charconv>

namespace kv::cli {

namespace {

// "00" to "99": two digits a step.
constexpr std::array<char, 200> DigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t k = 0; k < 100; ++k) {
    pairs[2 * k] = static_cast<char>('0' + k / 10);
    pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

}  // namespace

char* Output::Decimal(char* at, int number) {
  // The 11 bytes hold the longest int, -2147483648.
  if (number < 0 || number >= 100000) return std::to_chars(at, at + 11, number).ptr;
  auto n = static_cast<unsigned>(number);
  // Most scores have five digits: the first, then two pairs.
  if (n >= 10000) {
    // For 51234 high is 512: the digit 5, the pair 12, then the pair 34.
    const unsigned high = n / 100;
    at[0] = static_cast<char>('0' + high / 100);
    std::copy_n(DigitPairs.data() + 2 * (high % 100), 2, at + 1);
    std::copy_n(DigitPairs.data() + 2 * (n % 100), 2, at + 3);
    return at + 5;
  }
  // A score: up to five digits, two at a step.
  const std::size_t length = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5;
  char* end = at + length;
  // Fills from the right: 1234 puts 34 at the end and leaves 12 for the step below.
  while (n >= 100) {
    end -= 2;
    std::copy_n(DigitPairs.data() + 2 * (n % 100), 2, end);
    n /= 100;
  }
  if (n >= 10) {
    std::copy_n(DigitPairs.data() + 2 * n, 2, at);
  } else {
    *at = static_cast<char>('0' + n);
  }
  return at + length;
}

Output& Output::operator<<(int number) {
  char* at = Room(11);
  Wrote(Decimal(at, number));
  return *this;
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

char* Output::MakeRoom(std::size_t bytes) {
  if (!failed_ && bytes <= MaxRoom) {
    if (buffer_) {
      Flush();
    } else {
      buffer_.reset(new char[Capacity]);
      next_ = buffer_.get();
      end_ = next_ + Capacity;
    }
  }
  // Asked after the flush, which may have failed. scratch_ holds MaxRoom bytes, so callers must
  // not ask for more.
  scratchGiven_ = failed_ || bytes > static_cast<std::size_t>(end_ - next_);
  return scratchGiven_ ? scratch_.data() : next_;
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
  // A text of Capacity bytes or more skips the buffer, already emptied above, so the order is
  // kept.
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

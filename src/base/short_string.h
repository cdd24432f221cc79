// A text of at most N bytes (code page 437), held with its length.
//
// Every text in the program has a fixed capacity: assigning or appending
// more keeps the first N bytes.  Texts compare byte by byte as unsigned
// values, and a prefix sorts before any longer text it begins.  Positions
// are 0-based as usual in C++; the 1-based helpers exist for code that
// follows the program's 1-based column arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "capacity is 1 to 255");

 public:
  static constexpr std::size_t Capacity = N;

  constexpr ShortString() = default;
  constexpr ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit by design
  constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}  // NOLINT
  template <std::size_t M>
  constexpr ShortString(const ShortString<M>& other) {  // NOLINT: cuts like assignment
    Assign(other.view());
  }

  constexpr ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  constexpr ShortString& operator=(const char* text) {
    Assign(text);
    return *this;
  }
  template <std::size_t M>
  constexpr ShortString& operator=(const ShortString<M>& other) {
    Assign(other.view());
    return *this;
  }

  constexpr void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::copy_n(text.data(), length_, chars_.data());
  }

  // The first count bytes (at most N) of a full-width array.  The whole
  // array is copied, a copy whose size the compiler knows and does inline.
  constexpr void AssignPrefix(const std::array<char, N>& bytes, std::size_t count) {
    chars_ = bytes;
    length_ = static_cast<std::uint8_t>(std::min(count, N));
  }

  // Appends as much of the text as still fits.
  constexpr ShortString& Append(std::string_view text) {
    const std::size_t room = N - length_;
    const std::size_t take = std::min(room, text.size());
    std::copy_n(text.data(), take, chars_.data() + length_);
    length_ = static_cast<std::uint8_t>(length_ + take);
    return *this;
  }
  constexpr ShortString& Append(char c) { return Append(std::string_view(&c, 1)); }
  template <std::size_t M>
  constexpr ShortString& Append(const ShortString<M>& other) {
    return Append(other.view());
  }
  constexpr ShortString& operator+=(std::string_view text) { return Append(text); }
  constexpr ShortString& operator+=(char c) { return Append(c); }

  constexpr void Clear() { length_ = 0; }

  // Inserts before 0-based position pos (clamped to the length), dropping
  // whatever passes the capacity.
  constexpr void Insert(std::size_t pos, char c) {
    pos = std::min<std::size_t>(pos, length_);
    const std::size_t newLength = std::min<std::size_t>(length_ + 1, N);
    for (std::size_t i = newLength - 1; i > pos; --i) chars_[i] = chars_[i - 1];
    if (pos < N) chars_[pos] = c;
    length_ = static_cast<std::uint8_t>(newLength);
  }

  // Removes count bytes from 0-based position pos; out-of-range parts are ignored.
  constexpr void Erase(std::size_t pos, std::size_t count = 1) {
    // length_ never passes N; the min says so to GCC 12, whose optimizer
    // otherwise warns of a copy past the array on a path that cannot run.
    const std::size_t length = std::min<std::size_t>(length_, N);
    if (pos >= length) return;
    count = std::min<std::size_t>(count, length - pos);
    for (std::size_t i = pos; i + count < length; ++i) chars_[i] = chars_[i + count];
    length_ = static_cast<std::uint8_t>(length - count);
  }

  constexpr void Truncate(std::size_t newLength) {
    if (newLength < length_) length_ = static_cast<std::uint8_t>(newLength);
  }

  [[nodiscard]] constexpr std::size_t size() const { return length_; }
  [[nodiscard]] constexpr std::size_t length() const { return length_; }
  [[nodiscard]] constexpr bool empty() const { return length_ == 0; }
  [[nodiscard]] constexpr std::string_view view() const { return {chars_.data(), length_}; }
  [[nodiscard]] std::string str() const { return std::string(view()); }
  // Every byte held, those past the length too (whatever was last written
  // there), for code that reads the text as one fixed-width word.
  [[nodiscard]] constexpr const std::array<char, N>& Bytes() const { return chars_; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT

  // 0-based access; the caller keeps pos below size().
  [[nodiscard]] constexpr char operator[](std::size_t pos) const { return chars_[pos]; }
  constexpr char& operator[](std::size_t pos) { return chars_[pos]; }

  // 1-based access that yields NUL outside the text, as a fixed-width
  // record would read past its end.
  [[nodiscard]] constexpr char At1(std::size_t pos) const {
    return (pos >= 1 && pos <= length_) ? chars_[pos - 1] : '\0';
  }

  // Up to count bytes from 1-based position first, like a substring
  // operation on a fixed-width record: empty when first lies past the end.
  [[nodiscard]] constexpr std::string_view Slice1(std::size_t first, std::size_t count) const {
    if (first < 1 || first > length_) return {};
    return view().substr(first - 1, count);
  }

 private:
  std::array<char, N> chars_{};
  std::uint8_t length_ = 0;
};

// Byte order as unsigned values, a prefix first.
constexpr std::strong_ordering CompareTexts(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca <=> cb;
  }
  return a.size() <=> b.size();
}

template <std::size_t N, std::size_t M>
constexpr bool operator==(const ShortString<N>& a, const ShortString<M>& b) {
  return a.view() == b.view();
}
template <std::size_t N>
constexpr bool operator==(const ShortString<N>& a, std::string_view b) {
  return a.view() == b;
}
template <std::size_t N>
constexpr bool operator==(const ShortString<N>& a, const char* b) {
  return a.view() == std::string_view(b);
}
template <std::size_t N, std::size_t M>
constexpr std::strong_ordering operator<=>(const ShortString<N>& a, const ShortString<M>& b) {
  return CompareTexts(a.view(), b.view());
}
template <std::size_t N>
constexpr std::strong_ordering operator<=>(const ShortString<N>& a, std::string_view b) {
  return CompareTexts(a.view(), b);
}

using Text1 = ShortString<1>;
using Text5 = ShortString<5>;
using Text8 = ShortString<8>;
using Text10 = ShortString<10>;
using Text20 = ShortString<20>;
using Text30 = ShortString<30>;
using Text80 = ShortString<80>;
using Text255 = ShortString<255>;

}  // namespace kv

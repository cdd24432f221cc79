// Text from outside the program (a word typed, a field of a dictionary, a
// file name) made safe to show on a terminal: nothing in it can move the
// cursor, ring the bell, retitle the window or end a line.
//
// Every byte of a control character (below 0x20, which holds the tab and
// the newline, DEL, and U+0080 to U+009F written in UTF-8) and every byte
// that is not part of a UTF-8 character is shown as \xHH, two small hex
// digits; the backslash itself as \\, so that the form reads back one way.
// All else, printable ASCII and UTF-8 characters, is shown as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// What starts a text: a UTF-8 character (its length and code), or a broken
// piece, the longest start of a character that no byte completes (at least
// one byte), which counts as one.  text is not empty.
struct Utf8Piece {
  std::size_t length = 0;
  bool valid = false;
  std::uint32_t code = 0;  // of a valid one
};
[[nodiscard]] Utf8Piece Utf8PieceAt(std::string_view text) noexcept;

// VisiblePrefix from byte at on, the bytes before it shown as they are.
[[nodiscard]] std::size_t VisiblePrefixFrom(std::string_view text, std::size_t at) noexcept;

// How many bytes at the start of text are shown as they are: up to the
// first byte that is to be escaped.  The short plain texts that make up
// most of what the program writes are read here, with no call.
[[nodiscard]] inline std::size_t VisiblePrefix(std::string_view text) noexcept {
  constexpr std::size_t Short = 16;
  if (text.size() > Short) return VisiblePrefixFrom(text, 0);
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c >= 0x7F || c == '\\') return VisiblePrefixFrom(text, at);
    ++at;
  }
  return at;
}

// The escape of a byte that VisiblePrefix stops at: "\\" for the
// backslash, else \xHH.  Its four (or two) bytes go to to.
std::size_t EscapeByte(char byte, char (&to)[4]) noexcept;

void AppendVisible(std::string& to, std::string_view text);
[[nodiscard]] std::string VisibleText(std::string_view text);

}  // namespace kv

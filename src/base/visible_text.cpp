#include "base/visible_text.h"

#include <array>
#include <bit>
#include <cstring>

namespace kv {

Utf8Piece Utf8PieceAt(std::string_view text) noexcept {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, true, lead};
  std::size_t length = 0;
  std::uint32_t code = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return {1, false, 0};
  }
  for (std::size_t k = 1; k < length; ++k) {
    const bool fits =
        k < text.size() && byte(k) >= (k == 1 ? low : 0x80) && byte(k) <= (k == 1 ? high : 0xBF);
    if (!fits) return {k, false, 0};
    code = code << 6 | (byte(k) & 0x3Fu);
  }
  return {length, true, code};
}

namespace {

constexpr std::uint64_t EveryByte(std::uint8_t b) { return 0x0101010101010101U * b; }

// Bytes 0x80 where a byte of the word is shown otherwise than as itself
// or begins a UTF-8 character: below 0x20, DEL, the backslash, above 0x7F.
// Each byte is tested on its low seven bits, so no sum carries into the next.
constexpr std::uint64_t StopBytes(std::uint64_t word) {
  const std::uint64_t low = word & EveryByte(0x7F);
  const std::uint64_t below = ~(low + EveryByte(0x80 - 0x20));
  const std::uint64_t del = low + EveryByte(0x01);
  const std::uint64_t slash = low ^ EveryByte('\\');
  const std::uint64_t isSlash = ~((slash + EveryByte(0x7F)) | slash);
  return (word | below | del | isSlash) & EveryByte(0x80);
}

// How many bytes from at on are printable ASCII other than the backslash,
// eight at a step.
std::size_t PlainRun(std::string_view text, std::size_t at) noexcept {
  const std::size_t from = at;
  if constexpr (std::endian::native == std::endian::little) {
    while (text.size() - at >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + at, sizeof word);
      if (const std::uint64_t stops = StopBytes(word); stops != 0) {
        return at - from + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
      }
      at += 8;
    }
  }
  return at - from;
}

// The bytes shown as they are on their own: printable ASCII but the backslash.
constexpr std::array<bool, 256> PlainBytes = [] {
  std::array<bool, 256> plain{};
  for (unsigned c = 0x20; c < 0x7F; ++c) plain[c] = c != '\\';
  return plain;
}();

}  // namespace

std::size_t VisiblePrefixFrom(std::string_view text, std::size_t at) noexcept {
  while (at < text.size()) {
    at += PlainRun(text, at);
    while (at < text.size() && PlainBytes[static_cast<unsigned char>(text[at])]) ++at;
    if (at == text.size()) break;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      ++at;
      continue;
    }
    if (c < 0x80) break;
    // A character past the C1 controls, U+0080 to U+009F.
    const Utf8Piece piece = Utf8PieceAt(text.substr(at));
    if (!piece.valid || piece.code < 0xA0) break;
    at += piece.length;
  }
  return at;
}

std::size_t EscapeByte(char byte, char (&to)[4]) noexcept {
  to[0] = '\\';
  if (byte == '\\') {
    to[1] = '\\';
    return 2;
  }
  constexpr char Digits[] = "0123456789abcdef";
  const auto c = static_cast<unsigned char>(byte);
  to[1] = 'x';
  to[2] = Digits[c >> 4];
  to[3] = Digits[c & 0xF];
  return 4;
}

void AppendVisible(std::string& to, std::string_view text) {
  while (!text.empty()) {
    const std::size_t shown = VisiblePrefix(text);
    to.append(text.substr(0, shown));
    text.remove_prefix(shown);
    if (text.empty()) break;
    char escape[4];
    to.append(escape, EscapeByte(text.front(), escape));
    text.remove_prefix(1);
  }
}

std::string VisibleText(std::string_view text) {
  std::string shown;
  AppendVisible(shown, text);
  return shown;
}

}  // namespace kv

#include "base/visible_text.h"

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

std::size_t VisiblePrefix(std::string_view text) noexcept {
  std::size_t at = 0;
  while (at < text.size()) {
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

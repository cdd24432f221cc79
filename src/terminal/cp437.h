// Code page 437, the character set of the PC text screen, and Unicode.
#pragma once

#include <cstdint>
#include <optional>

namespace kv {

// The character the PC shows for a byte.  0x01-0x1F and 0x7F are the PC's
// glyphs (0x01 is U+263A), not control characters; 0x00 is U+0000, which the
// PC shows as a blank.
[[nodiscard]] char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte that shows a character, or nullopt when code page 437 has none.
// Code points below 0x80 map to themselves.
[[nodiscard]] std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

}  // namespace kv

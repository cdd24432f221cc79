/*
 * Walks text from its first byte in steps of whole characters, with SequenceAt giving the length
 * of each step, so that cutting, quoting and counting columns agree on where a character begins.
 */
#include "morphology/utf8_text.h"

namespace kv {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// The length of a well-formed sequence at offset, or 1 for a malformed one.
std::size_t SequenceAt(std::string_view text, std::size_t offset) {
  const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[offset]));
  if (length == 1 || offset + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + k]))) return 1;
  }
  return length;
}

}  // namespace

std::size_t Utf8SequenceLength(unsigned char lead) {
  // 0xC0 and 0xC1 could encode only ASCII, in two bytes, and leads above 0xF4 lie past U+10FFFF,
  // so both count as single bytes.
  if (lead >= 0xC2U && lead <= 0xDFU) return 2;
  if (lead >= 0xE0U && lead <= 0xEFU) return 3;
  if (lead >= 0xF0U && lead <= 0xF4U) return 4;
  return 1;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + SequenceAt(text, end);
    // With "aéb" (4 bytes) and maxBytes 2, the é would end at byte 3, so the prefix is "a".
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string_view Utf8CharacterAt(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return {};
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t length = SequenceAt(text, start);
    if (offset < start + length) return text.substr(start, length);
    start += length;
  }
  return {};
}

std::size_t Utf8Column(std::string_view text, std::size_t offset) {
  std::size_t column = 1;
  std::size_t start = 0;
  // Counts the characters that end at or before offset, so an offset inside a character gives that
  // character's own column.
  while (start < text.size() && start + SequenceAt(text, start) <= offset) {
    start += SequenceAt(text, start);
    ++column;
  }
  return column;
}

}  // namespace kv

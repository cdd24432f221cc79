/*
 * Appends JSON to the caller's string piece by piece, with no tree in between. Values and keys
 * pass through BeforeValue, which writes the comma that is due, and a single flag is enough for
 * any depth of nesting because closing a container always leaves one due. Strings are escaped and
 * checked as UTF-8 on the way.
 */
#include "web/json_text.h"

#include <charconv>
#include <cstdint>

namespace kv::web {

namespace {

// The length of the UTF-8 sequence that starts text at i, or 0 when the
// bytes there are no well-formed sequence.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t low = 0;
  // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, low = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, low = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, low = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
  // bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
  std::uint32_t code = lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
  if (code < low || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 0xF];
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t length = Utf8Length(text, i); length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Skips one byte, not the whole broken sequence, so a valid character right after it
      // survives. E2 82 cut off at the end gives two replacements.
      out += "\\ufffd";
      ++i;
    }
  }
  out += '"';
}

void JsonText::BeforeValue() {
  if (needComma_) out_ += ',';
  needComma_ = true;
}

JsonText& JsonText::BeginObject() {
  BeforeValue();
  out_ += '{';
  needComma_ = false;
  return *this;
}

// The closed object was itself a value of whatever holds it, so the next sibling needs a comma,
// even if the object was empty.
JsonText& JsonText::EndObject() {
  out_ += '}';
  needComma_ = true;
  return *this;
}

JsonText& JsonText::BeginArray() {
  BeforeValue();
  out_ += '[';
  needComma_ = false;
  return *this;
}

JsonText& JsonText::EndArray() {
  out_ += ']';
  needComma_ = true;
  return *this;
}

JsonText& JsonText::Key(std::string_view name) {
  BeforeValue();
  AppendJsonString(out_, name);
  out_ += ':';
  // The member's value follows the colon, so BeforeValue must not put a comma there.
  needComma_ = false;
  return *this;
}

JsonText& JsonText::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(out_, text);
  return *this;
}

JsonText& JsonText::Number(long long number) {
  BeforeValue();
  // The longest outcome is 20 characters, the sign and 19 digits of the smallest 64-bit number, so
  // to_chars cannot run out of room.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out_.append(digits, static_cast<std::size_t>(end - digits));
  return *this;
}

JsonText& JsonText::Unsigned(std::uint64_t number) {
  BeforeValue();
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out_.append(digits, static_cast<std::size_t>(end - digits));
  return *this;
}

JsonText& JsonText::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonText& JsonText::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace kv::web

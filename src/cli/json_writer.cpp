#include "cli/json_writer.h"

#include <charconv>

#include "base/visible_text.h"

namespace kv::cli {

namespace {

constexpr bool Plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

void WriteEscape(Output& out, unsigned char c) {
  switch (c) {
    case '"': out << "\\\""; return;
    case '\\': out << "\\\\"; return;
    case '\b': out << "\\b"; return;
    case '\t': out << "\\t"; return;
    case '\n': out << "\\n"; return;
    case '\f': out << "\\f"; return;
    case '\r': out << "\\r"; return;
    default: {
      constexpr char Digits[] = "0123456789abcdef";
      const char code[] = {'\\', 'u', '0', '0', Digits[c >> 4], Digits[c & 0xF]};
      out << std::string_view(code, sizeof code);
    }
  }
}

}  // namespace

void WriteJsonString(Output& out, std::string_view text) {
  out << '"';
  std::size_t run = 0;  // bytes written as they are, not yet written
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (Plain(c)) {
      ++at;
      continue;
    }
    if (c >= 0x80) {
      const Utf8Piece piece = Utf8PieceAt(text.substr(at));
      if (piece.valid) {
        at += piece.length;
        continue;
      }
      out << text.substr(run, at - run) << "\xEF\xBF\xBD";
      at += piece.length;
    } else {
      out << text.substr(run, at - run);
      WriteEscape(out, c);
      ++at;
    }
    run = at;
  }
  out << text.substr(run) << '"';
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  Separate();
  out_ << '"' << key << "\":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  Separate();
  WriteJsonString(out_, text);
  return *this;
}

JsonWriter& JsonWriter::Signed(std::int64_t number) {
  Separate();
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out_ << std::string_view(digits, static_cast<std::size_t>(end - digits));
  return *this;
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t number) {
  Separate();
  out_ << number;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  Separate();
  out_ << (value ? std::string_view("true") : std::string_view("false"));
  return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Separate();
  out_ << bracket;
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  out_ << bracket;
  first_ = false;
  afterKey_ = false;
  return *this;
}

void JsonWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
  } else if (!first_) {
    out_ << ',';
  }
  first_ = false;
}

}  // namespace kv::cli

/*
 * Puts a text out as one quoted JSON string. Bytes that stay as they are, valid UTF-8 among them,
 * gather in a run that is written in one piece when an escape, a broken piece or the end of the
 * text cuts it.
 */
#include "cli/json_writer.h"

#include "base/visible_text.h"

namespace kv::cli {

namespace {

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
    if (PlainInJson(c)) {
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
    // The next run starts after what was just replaced.
    run = at;
  }
  out << text.substr(run) << '"';
}

}  // namespace kv::cli

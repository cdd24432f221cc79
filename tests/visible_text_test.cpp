// Text from outside made safe for a terminal: every control character and
// every byte of no UTF-8 character escaped, all else as it was.
#include "base/visible_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace kv {
namespace {

TEST(VisibleText, EscapesControlsAndBrokenUtf8AndNothingElse) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"gerzda", "gerzda"},
      {"", ""},
      {"ab\x1b]0;PWNED\x07", "ab\\x1b]0;PWNED\\x07"},  // the terminal's title
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\nnewline\r", "tab\\x09here\\x0anewline\\x0d"},
      {"del\x7f", "del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"~ !", "~ !"},
      // UTF-8 characters stay; their C1 controls do not (U+009B is CSI).
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x95", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x95"},
      {"\xc2\xa0\xc2\x9b[2J\xc2\x80", "\xc2\xa0\\xc2\\x9b[2J\\xc2\\x80"},
      // A byte of no character: alone, cut short, overlong, a surrogate, past U+10FFFF.
      {"\x9b[2J", "\\x9b[2J"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xe2\x82", "\\xe2\\x82"},
      {"\xe2\x82z", "\\xe2\\x82z"},
      {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(VisibleText(c.text), c.shown);
  }
}

// Whatever the bytes, what is shown holds no control byte and no byte of
// broken UTF-8, and each byte escaped is read back from it.
TEST(VisibleText, ShowsEveryByteValueSafely) {
  for (int b = 0; b < 256; ++b) {
    const std::string text = "<" + std::string(1, static_cast<char>(b)) + ">";
    const std::string shown = VisibleText(text);
    SCOPED_TRACE(shown);
    for (const char c : shown) {
      const auto u = static_cast<unsigned char>(c);
      EXPECT_TRUE(u >= 0x20 && u < 0x7F) << "byte " << b;
    }
    const bool asIs = b >= 0x20 && b < 0x7F && b != '\\';
    EXPECT_EQ(shown.size(), asIs ? 3U : b == '\\' ? 4U : 6U);
  }
}

// The prefix read eight bytes at a step against the byte-by-byte reading
// of the same rule, on texts of every length with each kind of byte at every
// place within a step of eight: plain ASCII, the backslash, controls, DEL,
// C1 controls, valid and broken UTF-8.
TEST(VisibleText, PrefixMatchesTheByteByByteReading) {
  const auto byteByByte = [](std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
      const auto c = static_cast<unsigned char>(text[at]);
      if (c >= 0x20 && c < 0x7F && c != '\\') {
        ++at;
        continue;
      }
      if (c < 0x80) break;
      const Utf8Piece piece = Utf8PieceAt(text.substr(at));
      if (!piece.valid || piece.code < 0xA0) break;
      at += piece.length;
    }
    return at;
  };
  static const std::string_view Pieces[] = {"a",
                                            "Z",
                                            " ",
                                            "~",
                                            "\\",
                                            "\t",
                                            "\n",
                                            "\x1f",
                                            "\x7f",
                                            "\xc2\x85",
                                            "\xc3\xa9",
                                            "\xe2\x80\x99",
                                            "\xf0\x9f\x98\x80",
                                            "\xc3",
                                            "\xff",
                                            "\x80",
                                            "[",
                                            "`"};
  std::mt19937 rng(5);
  for (int run = 0; run < 20000; ++run) {
    std::string text;
    const unsigned length = rng() % 40;
    // Mostly plain letters, so that long plain runs end on every byte of a step.
    for (unsigned k = 0; k < length; ++k) text += rng() % 4 == 0 ? Pieces[rng() % std::size(Pieces)] : "m";
    ASSERT_EQ(VisiblePrefix(text), byteByByte(text)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace kv

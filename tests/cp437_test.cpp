/*
 * Checks the conversion between CP437 bytes and Unicode in both directions. A sample of known
 * pairs fixes the values, a pass over all 256 bytes shows that each decodes to a character of its
 * own and returns, and the upper half is compared with iconv. The encoder accepts more than the
 * decoder produces: ASCII control codes also map to their bytes, and characters outside the page
 * give no value.
 */
#include "terminal/cp437.h"

#include <iconv.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>

namespace kv {
namespace {

struct Glyph {
  std::uint8_t byte;
  char32_t codePoint;
};

// Samples from each part of the table, the PC glyphs of the control codes
// among them.
constexpr Glyph Glyphs[] = {
    {0x01, 0x263A}, {0x02, 0x263B}, {0x03, 0x2665}, {0x07, 0x2022}, {0x08, 0x25D8}, {0x0D, 0x266A},
    {0x0E, 0x266B}, {0x14, 0x00B6}, {0x15, 0x00A7}, {0x1B, 0x2190}, {0x1F, 0x25BC}, {0x20, U' '},
    {0x41, U'A'},   {0x7E, U'~'},   {0x7F, 0x2302}, {0x80, 0x00C7}, {0x81, 0x00FC}, {0x82, 0x00E9},
    {0x90, 0x00C9}, {0x9E, 0x20A7}, {0xA4, 0x00F1}, {0xA5, 0x00D1}, {0xB0, 0x2591}, {0xB3, 0x2502},
    {0xBA, 0x2551}, {0xC4, 0x2500}, {0xC9, 0x2554}, {0xCD, 0x2550}, {0xDA, 0x250C}, {0xDB, 0x2588},
    {0xE1, 0x00DF}, {0xE6, 0x00B5}, {0xEA, 0x03A9}, {0xF9, 0x2219}, {0xFA, 0x00B7}, {0xFE, 0x25A0},
    {0xFF, 0x00A0},
};

TEST(Cp437Test, KnownGlyphsBothWays) {
  for (const Glyph& g : Glyphs) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int{g.byte});
    EXPECT_EQ(Cp437ToUnicode(g.byte), g.codePoint);
    EXPECT_EQ(UnicodeToCp437(g.codePoint), std::optional<std::uint8_t>(g.byte));
  }
}

// The two checks belong together: if two bytes shared a character, the way back could return only
// one of them.
TEST(Cp437Test, EveryByteHasItsOwnCharacterAndComesBack) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(testing::Message() << "byte " << b);
    const char32_t cp = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(seen.insert(cp).second) << "shared code point U+" << std::hex << int(cp);
    EXPECT_EQ(UnicodeToCp437(cp), std::optional<std::uint8_t>(static_cast<std::uint8_t>(b)));
  }
}

// For control codes this is a second way in. Byte 0x01 decodes to U+263A, yet both U+263A and
// U+0001 must encode to 0x01, so UnicodeToCp437 is more than the inverse of the table.
TEST(Cp437Test, AsciiCodePointsMapToThemselves) {
  for (char32_t cp = 0; cp < 0x80; ++cp) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(cp));
    EXPECT_EQ(UnicodeToCp437(cp), std::optional<std::uint8_t>(static_cast<std::uint8_t>(cp)));
  }
}

// U+03B2 is here because byte 0xE1 stands for U+00DF, which looks much like it: look-alikes are
// not substituted. The surrogate U+D800 and the highest code point U+10FFFF must be refused like
// the rest.
TEST(Cp437Test, CharactersOutsideTheCodePageHaveNoByte) {
  for (char32_t cp : {char32_t{0x20AC}, char32_t{0x0100}, char32_t{0x03B2}, char32_t{0x00C0},
                      char32_t{0x2603}, char32_t{0xD800}, char32_t{0x1F600}, char32_t{0x10FFFF}}) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(cp));
    EXPECT_EQ(UnicodeToCp437(cp), std::nullopt);
  }
}

// The C library's own converter knows the upper half of the code page;
// it is an independent record of the 128 characters typed in by hand.
TEST(Cp437Test, UpperHalfAgreesWithTheSystemConverter) {
  // Naming the byte order keeps a byte order mark out of the output, so one character fills
  // exactly the four bytes provided.
  iconv_t cd = iconv_open("UTF-32LE", "CP437");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's own value for failure
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "the C library has no CP437 converter";
  for (int b = 0x80; b < 0x100; ++b) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
    char in = static_cast<char>(b);
    unsigned char out[4] = {};
    // iconv moves the pointers and counts the lengths down, so all of them are set up afresh for
    // each byte.
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
    // The bytes are joined lowest first. The top one is widened before its shift, since shifting a
    // promoted int by 24 could run into the sign bit.
    const char32_t expected = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(b)), expected);
  }
  iconv_close(cd);
}

}  // namespace
}  // namespace kv

#include "morphology/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// "ge’uzda": the curly apostrophe is three bytes, offsets 2 to 4.
const std::string Curly = "ge\xE2\x80\x99uzda";

TEST(Utf8Prefix, NeverEndsInsideACharacter) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
  };
  const Case cases[] = {
      {Curly, 2, "ge"},
      {Curly, 3, "ge"},  // would cut the apostrophe after its first byte
      {Curly, 4, "ge"},
      {Curly, 5, "ge\xE2\x80\x99"},
      {Curly, 100, Curly},
      {"\xF0\x9F\x98\x80x", 3, ""},  // a four-byte character
      {"\xF0\x9F\x98\x80x", 4, "\xF0\x9F\x98\x80"},
      {"ab", 0, ""},
      // Bytes that start no well-formed character are cut one at a time.
      {"a\x80\x80z", 2, "a\x80"},
      {"a\xE2\x80z", 2, "a\xE2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " @" + std::to_string(c.maxBytes));
    EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.expected);
  }
}

TEST(Utf8Prefix, EveryCutOfMixedTextIsWholeCharacters) {
  const std::string text = "a\xC3\xA9\xE2\x80\x99\xF0\x9F\x98\x80z\xCA\xBC";
  for (std::size_t n = 0; n <= text.size() + 1; ++n) {
    const std::string_view cut = Utf8Prefix(text, n);
    ASSERT_LE(cut.size(), n);
    // The cut ends where a character ends: the next byte, if any, starts one.
    if (cut.size() < text.size()) {
      EXPECT_NE(static_cast<unsigned char>(text[cut.size()]) & 0xC0, 0x80) << n;
      EXPECT_GT(cut.size() + Utf8SequenceLength(static_cast<unsigned char>(text[cut.size()])), n) << n;
    }
  }
}

TEST(Utf8CharacterAt, GivesTheWholeCharacterFromAnyOfItsBytes) {
  EXPECT_EQ(Utf8CharacterAt(Curly, 1), "e");
  for (std::size_t k = 2; k <= 4; ++k) EXPECT_EQ(Utf8CharacterAt(Curly, k), "\xE2\x80\x99") << k;
  EXPECT_EQ(Utf8CharacterAt(Curly, 5), "u");
  EXPECT_EQ(Utf8CharacterAt(Curly, Curly.size()), "");
  EXPECT_EQ(Utf8CharacterAt("a\xE2z", 1), "\xE2");  // a lead byte without its continuation
}

TEST(Utf8Column, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Column(Curly, 0), 1u);
  EXPECT_EQ(Utf8Column(Curly, 2), 3u);
  EXPECT_EQ(Utf8Column(Curly, 4), 3u);
  EXPECT_EQ(Utf8Column(Curly, 5), 4u);
  EXPECT_EQ(Utf8Column(Curly, 8), 7u);
}

}  // namespace
}  // namespace kv

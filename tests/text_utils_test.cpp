#include "base/text_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kv {
namespace {

struct TextCase {
  std::string in;
  std::string out;
};

TEST(TrimRight, RemovesOnlyTheTrailingRunOfBytesUpTo32) {
  const TextCase cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"abc   ", "abc"},
      {"  abc  ", "  abc"},              // leading blanks stay
      {"soak up  ", "soak up"},          // blanks between words stay
      {"abc\t\r\n\x01 ", "abc"},         // control characters count as blank
      {std::string("ab\0\0", 4), "ab"},  // so does NUL
      {"     ", ""},
      {std::string("\x01\x1f\x20", 3), ""},
      {"a\x82  ", "a\x82"},  // code 128 and up is not blank
      {"\xff", "\xff"},
      {std::string(" \x20\x82", 3), std::string(" \x20\x82", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input \"" + c.in + "\"");
    EXPECT_EQ(TrimRight(c.in).str(), c.out);
  }
}

TEST(TrimRight, TakesAndGivesUpTo255Bytes) {
  const std::string long_text = std::string(255, 'x') + "yyy";
  EXPECT_EQ(TrimRight(long_text).str(), std::string(255, 'x'));
  EXPECT_EQ(TrimRight(std::string(250, 'x') + std::string(10, ' ')).str(), std::string(250, 'x'));
  // The text is taken as 255 characters first: a blank that ends up last
  // after the cut is trailing, whatever followed it in the longer text.
  EXPECT_EQ(TrimRight(std::string(254, 'x') + " y").str(), std::string(254, 'x'));
}

TEST(ToUpper, CapitalisesOnlyAtoZ) {
  const TextCase cases[] = {
      {"", ""},
      {"bacru", "BACRU"},
      {"ba'u Soak-Up 10", "BA'U SOAK-UP 10"},
      {"az`{@[", "AZ`{@["},                        // the neighbours of a-z and A-Z stay
      {"\x82\x81\xa4\x84x", "\x82\x81\xa4\x84X"},  // é ü ñ ä are left alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input \"" + c.in + "\"");
    EXPECT_EQ(ToUpper(c.in).str(), c.out);
  }
}

TEST(ToUpper, KeepsAtMostTheFirst80Bytes) {
  const std::string text = std::string(79, 'a') + "bc";
  EXPECT_EQ(ToUpper(text).str(), std::string(79, 'A') + "B");
}

TEST(IsVowel, HoldsForTheFiveVowelsInEitherCaseAndNoOtherByte) {
  // y, the apostrophe, the neighbours of the vowels and accented vowels
  // (code page 437 bytes from 128) are no vowels.
  const std::string_view vowels = "aeiouAEIOU";
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(IsVowel(c), vowels.find(c) != std::string_view::npos) << "byte " << b;
  }
}

}  // namespace
}  // namespace kv

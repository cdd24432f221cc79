#include "morphology/typed_word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

using Offsets = std::vector<std::size_t>;

TEST(NormaliseTypedWord, ReadsWhatPeopleTypeAsTheLetters) {
  struct Case {
    std::string typed;
    std::string text;
  };
  const Case cases[] = {
      {"gerzda", "gerzda"},
      {"  gerzda\t", "gerzda"},
      {"ge\xE2\x80\x99uzda", "ge'uzda"},  // right single quotation mark
      {"ge\xE2\x80\x98uzda", "ge'uzda"},  // left single quotation mark
      {"ge\xCA\xBCuzda", "ge'uzda"},      // modifier letter apostrophe
      {"gehuzda", "ge'uzda"},
      {"GEHUZDA", "ge'uzda"},
      {"y'y", "y'y"},
      {"yhy", "y'y"},  // y counts as a vowel around h
      {".alis.", "alis"},
      {"..djan..", "djan"},
      {"ki'e.u'e", "ki'e.u'e"},
      {"cy..ibu", "cy.ibu"},  // a run of pauses inside is one
      {"bang,r,kore,a", "bangrkorea"},
      {"NEderlants", "nederlants"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedWord word = NormaliseTypedWord(c.typed);
    EXPECT_TRUE(word.Clean());
    EXPECT_EQ(word.Text, c.text);
    EXPECT_EQ(word.From.size(), word.Text.size());
  }
}

TEST(NormaliseTypedWord, RemembersPausesBreaksAndCapitals) {
  const TypedWord name = NormaliseTypedWord(".eLIS.");
  EXPECT_TRUE(name.PauseBefore);
  EXPECT_TRUE(name.PauseAfter);
  EXPECT_EQ(name.Capitals, (Offsets{1, 2, 3}));

  const TypedWord plain = NormaliseTypedWord("djan");
  EXPECT_FALSE(plain.PauseBefore);
  EXPECT_FALSE(plain.PauseAfter);

  // The breaks stand before the letter that follows each comma.
  const TypedWord korea = NormaliseTypedWord("bang,r,kore,a");
  EXPECT_EQ(korea.SyllableBreaks, (Offsets{4, 5, 9}));
  EXPECT_TRUE(korea.BreakBefore(9));
  EXPECT_FALSE(korea.BreakBefore(8));
  // A comma at either end, or beside a pause, divides no two letters.
  EXPECT_TRUE(NormaliseTypedWord(",djan,").SyllableBreaks.empty());
  EXPECT_TRUE(NormaliseTypedWord("cy,.ibu").SyllableBreaks.empty());
  // Offsets count in the letters kept, after the pause taken off the front.
  EXPECT_EQ(NormaliseTypedWord(".kat,r,IN.").SyllableBreaks, (Offsets{3, 4}));
  EXPECT_EQ(NormaliseTypedWord(".kat,r,IN.").Capitals, (Offsets{4, 5}));
}

TEST(NormaliseTypedWord, MapsEachLetterBackToWhereItWasTyped) {
  const TypedWord word = NormaliseTypedWord(" .ge\xE2\x80\x99uzda");
  EXPECT_EQ(word.Text, "ge'uzda");
  EXPECT_EQ(word.From, (Offsets{2, 3, 4, 7, 8, 9, 10}));
}

TEST(NormaliseTypedWord, ReportsEveryByteThatIsNoLetterAsAWholeCharacter) {
  struct Case {
    std::string typed;
    std::size_t offset;
    std::size_t column;
    std::string character;
  };
  const Case cases[] = {
      {"gerzda1", 6, 7, "1"},
      {"qerzda", 0, 1, "q"},
      {"wesli", 0, 1, "w"},
      {"ger zda", 3, 4, " "},
      {"h", 0, 1, "h"},                              // no vowel on either side
      {"gerhzda", 3, 4, "h"},                        // between consonants
      {"ge\xC3\xA9zda", 2, 3, "\xC3\xA9"},           // é, both its bytes
      {"ge\xE2\x80\x9Duzda", 2, 3, "\xE2\x80\x9D"},  // a double quotation mark
      {"ge\xE2", 2, 3, "\xE2"},                      // a character cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedWord word = NormaliseTypedWord(c.typed);
    ASSERT_EQ(word.Faults.size(), 1u);
    EXPECT_EQ(word.Faults[0].Offset, c.offset);
    EXPECT_EQ(word.Faults[0].Column, c.column);
    EXPECT_EQ(word.Faults[0].Character, c.character);
    EXPECT_FALSE(word.Faults[0].Message.empty());
  }
  EXPECT_EQ(NormaliseTypedWord("ab1c2").Faults.size(), 2u);
}

}  // namespace
}  // namespace kv

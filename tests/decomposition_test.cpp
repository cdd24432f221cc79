/*
 * Exercises the two steps that take a lujvo apart: ClassifyLetters turns a word into a pattern
 * with one class per character, and SplitIntoRafsi cuts the word by that pattern into the
 * components of a TanruRecord. The split tests run the real classifier first and hand its pattern
 * on, so both functions must agree on the class letters. Failures come back through a TurnError
 * whose text neither step wipes on success.
 */
#include "morphology/decomposition.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

constexpr const char* EndsInConsonant = "Bad lujvo.  Can't end with a consonant.";

// The pattern is as long as the word, and error is true in just those rows whose last class is C.
struct ClassCase {
  const char* word;
  const char* pattern;
  bool error;
};

TEST(ClassifyLetters, GivesOneClassPerCharacter) {
  // The last row writes its a as \x61 because a hex escape takes in every hex digit that follows:
  // "\x82a" would be read as one escape, too large for a char.
  const ClassCase cases[] = {
      {"", "", false},
      {"gerku", "CVCCV", false},
      {"LoJbO", "CVCCV", false},
      {"brivla", "CCVCCV", false},
      {"sairbla", "CVVRCCV", false},    // r at 4 after CVV, before a consonant
      {"sainmau", "CVVRCVV", false},    // n likewise
      {"SAIRBLA", "CVVRCCV", false},    // capitals are classed alike
      {"ba'irgau", "CVhVRCVV", false},  // r at 5 after CV'V
      {"bairy", "CVVRY", false},        // before y
      {"bair'a", "CVVRhV", false},      // before an apostrophe
      {"tcairgau", "CCVVRCVV", false},  // the two classes before it decide
      {"barda", "CVCCV", false},        // r at 3
      {"sairi", "CVVCV", false},        // before a vowel
      {"saiRI", "CVVCV", false},
      {"gerrga", "CVCCCV", false},  // after CV, C
      {"bair", "CVVC", true},       // at the end
      {"lojban", "CVCCVC", true},
      {"ain", "VVC", true},
      {"ba'", "CVh", false},  // an apostrophe may end it
      {"bay", "CVY", false},
      {"BAY", "CVY", false},
      {"x-y", "CCY", false},  // anything else is a consonant
      {"ab1", "VCC", true},
      {"\x82\x61", "CV", false},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.word);
    // Starting from other text shows that the result replaces the pattern instead of being added
    // to it, even for the empty word, which must give an empty pattern.
    Text80 pattern = "stale";
    TurnError error;
    ClassifyLetters(Text80(c.word), pattern, error);
    EXPECT_EQ(pattern.str(), c.pattern);
    EXPECT_EQ(error.ErrorFlag, c.error);
    EXPECT_EQ(error.ErrorText.str(), c.error ? EndsInConsonant : "");
  }
}

TEST(ClassifyLetters, NeverClearsAnEarlierError) {
  Text80 pattern;
  TurnError error{true, Text80("earlier")};
  // gerku ends in a vowel and raises no error of its own, so a caller that reuses a TurnError
  // still sees the old failure here.
  ClassifyLetters(Text80("gerku"), pattern, error);
  EXPECT_TRUE(error.ErrorFlag);
  EXPECT_EQ(error.ErrorText, "earlier");
}

using Pieces = std::vector<std::pair<std::string, int>>;

struct SplitCase {
  const char* word;
  const char* pattern;  // what ClassifyLetters gives, as a reminder of the shape
  // Text and shape code of each cut, in word order: 1 CVC, 2 CCV, 3 CVV, 4 CV'V, 5 CVCC, 6 CCVC, 7
  // CVCCV, 8 CCVCV. Cuts made before a failure stay listed.
  Pieces pieces;
  const char* error;  // "" for none
};

// gerkuma gives ger and kum, and the single a left over is too short for another cut.
constexpr const char* TooFew = "Cannot break into rafsi; less than 3 letters left";
// Five letters left over must be CVCCV or CCVCV: gerkubai gives ger, and the remaining kubai is
// neither.
constexpr const char* NotGismu = "Cannot break into rafsi; not gismu in final position";
constexpr const char* Invalid = "Cannot break into rafsi; invalid form";

TEST(SplitIntoRafsi, CutsRafsiByShapeAndReportsEveryFailure) {
  const SplitCase cases[] = {
      {"gerku", "CVCCV", {{"gerku", 7}}, ""},
      {"zdani", "CCVCV", {{"zdani", 8}}, ""},
      {"gaigu", "CVVCV", {}, NotGismu},
      {"sairbla", "CVVRCCV", {{"sai", 3}, {"bla", 2}}, ""},
      {"ba'irgerku", "CVhVRCVCCV", {{"ba'i", 4}, {"gerku", 7}}, ""},
      {"bankybai", "CVCCYCVV", {{"bank", 5}, {"bai", 3}}, ""},
      {"brodygerku", "CCVCYCVCCV", {{"brod", 6}, {"gerku", 7}}, ""},
      {"ba'irbla", "CVhVRCCV", {{"ba'i", 4}, {"bla", 2}}, ""},
      {"ba'i", "CVhV", {{"ba'i", 4}}, ""},
      {"sairgerku", "CVVRCVCCV", {{"sai", 3}, {"gerku", 7}}, ""},
      {"gerybai", "CVCYCVV", {{"ger", 1}, {"bai", 3}}, ""},
      // The five-letter shapes only when exactly five characters remain.
      {"bridi'u", "CCVCVhV", {{"bri", 2}, {"di'u", 4}}, ""},
      {"gerkubai", "CVCCVCVV", {{"ger", 1}}, NotGismu},
      {"gerkuma", "CVCCVCV", {{"ger", 1}, {"kum", 1}}, TooFew},
      // A final CVC: the shape passes, the rebuild later rejects it.
      {"bridimy", "CCVCVCY", {{"bri", 2}, {"dim", 1}}, ""},
      // A y is dropped only after CVC, CVCC and CCVC.
      {"baiybla", "CVVYCCV", {{"bai", 3}}, Invalid},
      {"SAIRBLA", "CVVRCCV", {{"SAI", 3}, {"BLA", 2}}, ""},
      {"", "", {}, TooFew},
      {"ba", "CV", {}, TooFew},
      {"ybu", "YCV", {}, Invalid},
      {"aaaa", "VVVV", {}, Invalid},
      {"aabbcc", "VVCCCC", {}, Invalid},
      {"blablablablablabla",
       "CCVCCVCCVCCVCCVCCV",
       {{"bla", 2}, {"bla", 2}, {"bla", 2}, {"bla", 2}, {"bla", 2}, {"bla", 2}},
       ""},
      {"blablablablablablabla",
       "CCVCCVCCVCCVCCVCCVCCV",
       {{"bla", 2}, {"bla", 2}, {"bla", 2}, {"bla", 2}, {"bla", 2}, {"bla", 2}},
       "Too many rafsi; maximum is 6"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.word);
    const Text80 word(c.word);
    Text80 pattern;
    // Not looked at below: aabbcc ends in a consonant and sets it, but the split takes only the
    // word and pattern and is judged by its own error.
    TurnError classError;
    ClassifyLetters(word, pattern, classError);
    ASSERT_EQ(pattern.str(), c.pattern);

    TanruRecord tanru;
    // A text under a false flag shows both outcomes: success must leave it alone, failure must
    // overwrite it.
    TurnError error{false, Text80("replaced on error")};
    SplitIntoRafsi(word, pattern, tanru, 6, error);
    Pieces got;
    for (int i = 1; i <= tanru.Count; ++i) {
      const TanruComponent& comp = tanru.Components[i];
      got.emplace_back(comp.Rafsi[1].str(), comp.Form[1]);
      EXPECT_TRUE(comp.Rafsi[2].empty());
      EXPECT_TRUE(comp.Keyword.empty());
    }
    EXPECT_EQ(got, c.pieces);
    const bool wantError = std::string(c.error).size() > 0;
    EXPECT_EQ(error.ErrorFlag, wantError);
    EXPECT_EQ(error.ErrorText.str(), wantError ? c.error : "replaced on error");
  }
}

TEST(SplitIntoRafsi, TheLimitNamesItselfAndNeverPassesTheRecord) {
  const Text80 word("blablabla");
  Text80 pattern;
  TurnError classError;
  ClassifyLetters(word, pattern, classError);

  struct Case {
    std::uint8_t limit;
    int kept;
    const char* error;
  };
  // The word holds three CCV pieces. Limit 3 takes them all; with limit 2 the third raises the
  // error and the first two stay in the record.
  const Case cases[] = {
      {3, 3, ""},
      {2, 2, "Too many rafsi; maximum is 2"},
      {0, 0, "Too many rafsi; maximum is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.limit));
    TanruRecord tanru;
    TurnError error;
    SplitIntoRafsi(word, pattern, tanru, c.limit, error);
    EXPECT_EQ(tanru.Count, c.kept);
    EXPECT_EQ(error.ErrorText.str(), c.error);
  }

  // A limit above the record's six components stops at six.
  const Text80 seven("blablablablablablabla");
  ClassifyLetters(seven, pattern, classError);
  TanruRecord tanru;
  TurnError error;
  SplitIntoRafsi(seven, pattern, tanru, 9, error);
  EXPECT_EQ(tanru.Count, 6);
  EXPECT_EQ(error.ErrorText, "Too many rafsi; maximum is 6");
}

}  // namespace
}  // namespace kv

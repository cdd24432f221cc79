#include "morphology/translation.h"

#include <gtest/gtest.h>

#include "morphology/lookups.h"
#include "support/engine_records.h"

namespace kv {
namespace {

using test::MakeDictionary;
using test::MakeEntry;

// A dictionary of two gismu: sai and bla are enough to make saibla.
struct Fixture {
  Lexicon lexicon;
  WorkingRecords work;
  TurnError error;
  TanruRecord& tanru = work.Tanru;
  CandidateList& list = work.Candidates;
  Text80& typed = work.TypedWord;
  Text80& pattern = work.LetterPattern;
  std::int16_t& score = work.TypedWordScore;
  bool& flag = error.ErrorFlag;
  Text80& text = error.ErrorText;

  Fixture() {
    lexicon.dictionary =
        MakeDictionary({MakeEntry("BLUE", "blanu", {{"", 0}, {"bla", 2}, {"", 0}, {"blan", 6}, {"blanu", 8}}),
                        MakeEntry("SKY", "sainu", {{"", 0}, {"", 0}, {"sai", 3}, {"", 0}, {"sainu", 7}})});
    lexicon.clusters = test::LoadedClusters();
    BuildRafsiIndex(lexicon.dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, error);
    ClearTanru(tanru, list, 6);
  }
  void Translate(std::string_view word) {
    typed = word;
    TranslateLujvo(lexicon, work, error);
  }
};

TEST(TranslateLujvo, RebuildsTheWordAndLooksUpItsRafsi) {
  Fixture f;
  f.score = 99;  // a stale score from an earlier turn must not pass the check
  f.Translate("saibla \t ");
  EXPECT_FALSE(f.flag) << f.text.str();
  EXPECT_EQ(f.typed, "saibla");
  EXPECT_EQ(f.pattern, "CVVCCV");
  EXPECT_EQ(f.score, 26653);  // CVV + CCV, no hyphen
  ASSERT_EQ(f.tanru.Count, 2);
  EXPECT_EQ(f.tanru.Components[1].Keyword, "SKY");
  EXPECT_EQ(f.tanru.Components[1].Gismu, "sainu");
  EXPECT_EQ(f.tanru.Components[2].Keyword, "BLUE");
  EXPECT_EQ(f.tanru.Components[2].Rafsi[1], "bla");
  EXPECT_EQ(f.tanru.Components[2].Form[1], 2);
}

TEST(TranslateLujvo, StopsAtTheFirstError) {
  struct Case {
    const char* word;
    const char* error;
  };
  const Case cases[] = {
      {"saiblan", "Bad lujvo.  Can't end with a consonant."},
      {"sa", "Cannot break into rafsi; less than 3 letters left"},
      {"sairbla", "Invalid form for lujvo"},
      // Rebuilt ignoring case, looked up exactly.
      {"SaiBla", "Cannot find \"Sai\" in the dictionary"},
      {"saibli", "Cannot find \"bli\" in the dictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Fixture f;
    f.Translate(c.word);
    EXPECT_TRUE(f.flag);
    EXPECT_EQ(f.text, c.error);
  }
  // An error already pending: nothing runs and its text stays.
  Fixture f;
  f.flag = true;
  f.text = "earlier";
  f.Translate("saibla");
  EXPECT_EQ(f.text, "earlier");
  EXPECT_EQ(f.tanru.Count, 0);
}

}  // namespace
}  // namespace kv

// Finding entries by their gismu, and tanru given by keyword or by gismu.
#include "lexicon/gismu_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morphology/lookups.h"
#include "support/engine_records.h"

namespace kv {
namespace {

using test::MakeDictionary;
using test::MakeEntry;

// In keyword order, as a dictionary file is; the gismu are not in order, one
// is there twice, one entry has none, and one keyword spells another's gismu.
Dictionary Sample() {
  return MakeDictionary({
      MakeEntry("CURVE", "KRUVI", {{"ruv", FormCVC}, {"kru", FormCCV}}),
      MakeEntry("DOG", "GERKU", {{"ger", FormCVC}, {"   ", FormEmpty}, {"ge'u", FormCVhV}}),
      MakeEntry("EMPTY", "", {}),
      MakeEntry("NEST", "ZDANI", {{"   ", FormEmpty}, {"zda", FormCCV}}),
      MakeEntry("PURE", "CURVE", {{"cuv", FormCVC}}),
      MakeEntry("SECOND", "GERKU", {{"xxx", FormCVC}}),
      MakeEntry("YOU", "DO", {{"don", FormCVC}, {"   ", FormEmpty}, {"doi", FormCVV}}),
  });
}

TEST(GismuIndex, FindsEachEntryByItsGismuExactly) {
  const Dictionary d = Sample();
  GismuIndex index;
  BuildGismuIndex(d, index);
  ASSERT_EQ(index.Items.size(), 7u);
  const struct {
    const char* gismu;
    std::int16_t entry;
  } cases[] = {
      {"KRUVI", 1}, {"ZDANI", 4},  {"CURVE", 5},
      {"DO", 7},    {"GERKU", 2},  // the first of two, in the order of the file
      {"gerku", 0},                // stored in capitals
      {"", 0},                     // the entry without a gismu is not found by the empty text
      {"GERK", 0},  {"GERKUS", 0}, {"AAAAA", 0},
      {"ZZZZZ", 0}, {"DOG", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindGismu(index, c.gismu), c.entry) << c.gismu;
}

TEST(GismuIndex, AnEmptyDictionaryFindsNothing) {
  const Dictionary d;
  GismuIndex index;
  BuildGismuIndex(d, index);
  EXPECT_EQ(FindGismu(index, "GERKU"), 0);
}

struct WordsCase {
  const char* name;
  std::vector<std::string> words;  // as TakeKeywords leaves them: in capitals
  std::vector<std::string> keywords;
  std::vector<std::string> gismu;
  std::vector<std::string> firstRafsi;
  const char* error;
};

TEST(FillFromWords, TakesKeywordsFirstAndGismuOtherwise) {
  const Dictionary d = Sample();
  GismuIndex index;
  BuildGismuIndex(d, index);
  const WordsCase cases[] = {
      {"keywords", {"DOG", "NEST"}, {"DOG", "NEST"}, {"GERKU", "ZDANI"}, {"ger", "   "}, ""},
      {"gismu take their entry's keyword",
       {"GERKU", "ZDANI"},
       {"DOG", "NEST"},
       {"GERKU", "ZDANI"},
       {"ger", "   "},
       ""},
      {"mixed", {"ZDANI", "DOG"}, {"NEST", "DOG"}, {"ZDANI", "GERKU"}, {"   ", "ger"}, ""},
      {"a cmavo in the gismu column", {"DO", "NEST"}, {"YOU", "NEST"}, {"DO", "ZDANI"}, {"don", "   "}, ""},
      {"both a keyword and a gismu: the keyword",
       {"CURVE", "PURE"},
       {"CURVE", "PURE"},
       {"KRUVI", "CURVE"},
       {"ruv", "cuv"},
       ""},
      {"a gismu of two entries: the first",
       {"GERKU", "DOG"},
       {"DOG", "DOG"},
       {"GERKU", "GERKU"},
       {"ger", "ger"},
       ""},
      {"misses named in order, the rest filled",
       {"XYZ", "GERKU", "ABC"},
       {"XYZ", "DOG", "ABC"},
       {"", "GERKU", ""},
       {"", "ger", ""},
       "Cannot find \"XYZ\" in the dictionary"},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord t;
    for (const std::string& w : c.words) t.Components[++t.Count].Keyword = w;
    TurnError error;
    FillFromWords(t, d, index, error);
    EXPECT_EQ(error.ErrorFlag, *c.error != '\0');
    EXPECT_EQ(error.ErrorText.str(), c.error);
    for (std::size_t i = 1; i <= c.words.size(); ++i) {
      const TanruComponent& comp = t.Components[i];
      EXPECT_EQ(comp.Keyword.str(), c.keywords[i - 1]) << i;
      EXPECT_EQ(comp.Gismu.str(), c.gismu[i - 1]) << i;
      EXPECT_EQ(comp.Rafsi[1].str(), c.firstRafsi[i - 1]) << i;
    }
  }
}

// With one keyword on two entries the keyword search meets one of them; a
// gismu still gives its own entry's rafsi, not those the keyword would.
TEST(FillFromWords, AGismuGivesItsOwnEntryEvenWhenItsKeywordIsShared) {
  const Dictionary d = MakeDictionary({
      MakeEntry("SAME", "BANGU", {{"ban", FormCVC}}),
      MakeEntry("SAME", "TAVLA", {{"tav", FormCVC}}),
      MakeEntry("ZZZ", "ZDANI", {{"zda", FormCCV}}),
  });
  GismuIndex index;
  BuildGismuIndex(d, index);
  for (const char* gismu : {"BANGU", "TAVLA"}) {
    TanruRecord t;
    t.Count = 1;
    t.Components[1].Keyword = gismu;
    TurnError error;
    FillFromWords(t, d, index, error);
    EXPECT_FALSE(error.ErrorFlag);
    EXPECT_EQ(t.Components[1].Gismu.str(), gismu);
    EXPECT_EQ(t.Components[1].Rafsi[1].str(), std::string(gismu) == "BANGU" ? "ban" : "tav");
  }
}

}  // namespace
}  // namespace kv

/*
 * Checks the two steps from typed texts to a list of lujvo: TakeKeywords fills a TanruRecord from
 * the texts, then GenerateLujvo looks the keywords up in a lexicon and forms the words. The steps
 * share one TurnError, so a failure in the first, or one pending before it, must keep the second
 * from forming. The lexicon is built by hand, so the expected count can be worked out from the
 * entries.
 */
#include "morphology/generation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_records.h"

namespace kv {
namespace {

using test::MakeDictionary;
using test::MakeEntry;

// An empty error text means that no error is expected; the expected flag is derived from it.
struct TakeCase {
  const char* name;
  std::vector<std::string_view> texts;
  std::vector<std::string> keywords;
  const char* error;
};

TEST(TakeKeywords, TakesTheFilledTextsInCapitalsAndCountsThem) {
  const TakeCase cases[] = {
      {"empty texts are skipped, not counted",
       {"", "dog", "", "Nest", "", "talk"},
       {"DOG", "NEST", "TALK"},
       ""},
      {"blanks stay part of a keyword", {" ", "dog "}, {" ", "DOG "}, ""},
      {"cut to 20 characters", {"abcdefghijklmnopqrstuvwxyz", "x"}, {"ABCDEFGHIJKLMNOPQRST", "X"}, ""},
      {"only letters a-z change", {"\x82t\xe9", "1-a"}, {"\x82T\xe9", "1-A"}, ""},
      {"none", {"", "", ""}, {}, "No words entered"},
      {"one", {"", "dog"}, {"DOG"}, "A lujvo must be made of more than one gismu"},
      {"six", {"a", "b", "c", "d", "e", "f"}, {"A", "B", "C", "D", "E", "F"}, ""},
      {"seven: the seventh is not taken",
       {"a", "b", "c", "d", "e", "f", "g"},
       {"A", "B", "C", "D", "E", "F"},
       "A lujvo is made of at most 6 gismu"},
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord tanru;
    TurnError error;
    TakeKeywords(c.texts, tanru, error);
    std::vector<std::string> got;
    // Components are numbered from 1. Keywords taken before an error stay in the record, so "dog"
    // alone still leaves DOG, and seven texts leave six.
    for (int i = 1; i <= tanru.Count; ++i) got.push_back(tanru.Components[i].Keyword.str());
    EXPECT_EQ(got, c.keywords);
    EXPECT_EQ(error.ErrorText.str(), c.error);
    EXPECT_EQ(error.ErrorFlag, std::string(c.error).size() > 0);
  }
}

TEST(GenerateLujvo, RunsOnlyWhileNoErrorIsPending) {
  Lexicon lexicon;
  // The blank slots put the full gismu in the fifth place.
  lexicon.dictionary =
      MakeDictionary({MakeEntry("BIG", "barda", {{"bra", 2}, {"", 0}, {"", 0}, {"", 0}, {"barda", 7}}),
                      MakeEntry("DOG", "gerku", {{"ger", 1}, {"", 0}, {"", 0}, {"", 0}, {"gerku", 7}})});
  lexicon.clusters = test::LoadedClusters();
  struct Case {
    const char* name;
    bool flagBefore;
    std::vector<std::string_view> keywords;
    std::int16_t count;
    const char* error;
  };
  const Case cases[] = {
      // BIG offers bra, DOG ends only as gerku: one lujvo.
      {"found", false, {"big", "dog"}, 1, ""},
      {"a miss stops before forming", false, {"big", "cat"}, -1, "Cannot find \"CAT\" in the dictionary"},
      {"an earlier error stops everything", true, {"big", "dog"}, -1, "earlier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkingRecords work;
    TurnError error{c.flagBefore, Text80(c.flagBefore ? "earlier" : "")};
    const std::int16_t& count = work.LujvoFormedCount;
    const CandidateList& list = work.Candidates;
    const Text80& text = error.ErrorText;
    // No formed count can be -1, so finding it afterwards shows that GenerateLujvo stopped before
    // setting the count.
    work.LujvoFormedCount = -1;
    TakeKeywords(c.keywords, work.Tanru, error);
    GenerateLujvo(lexicon, work, error);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(text.str(), c.error);
    EXPECT_EQ(list.Count, c.count > 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace kv

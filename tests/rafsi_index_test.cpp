#include "lexicon/rafsi_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/engine_records.h"

namespace kv {
namespace {

using test::MakeDictionary;
using test::MakeEntry;

using Items = std::vector<std::pair<std::string, int>>;

Items ItemsOf(const RafsiIndex& index) {
  Items out;
  for (const RafsiIndexItem& item : index.Items) out.emplace_back(item.Rafsi.str(), item.EntryNo);
  return out;
}

struct BuildCase {
  const char* name;
  Dictionary dictionary;
  Items expected;
};

TEST(BuildRafsiIndex, TakesEveryFilledSlotTrimmedAndSorted) {
  const BuildCase cases[] = {
      {"no entries", MakeDictionary({}), {}},
      {"only blank slots",
       MakeDictionary(
           {MakeEntry("A", "aaaaa", {{"   ", 0}, {"   ", 0}, {"", 0}, {"    ", 0}, {"     ", 0}})}),
       {}},
      {"some slots, all five looked at",
       MakeDictionary({MakeEntry("A", "", {{"zu ", 1}, {"   ", 0}, {"", 0}, {"    ", 0}, {"zunle", 7}}),
                       MakeEntry("B", "", {{"   ", 0}, {"ba ", 1}, {"ba'i", 4}, {"bapl", 5}, {"     ", 0}})}),
       {{"ba", 2}, {"ba'i", 2}, {"bapl", 2}, {"zu", 1}, {"zunle", 1}}},
      {"a leading blank is kept", MakeDictionary({MakeEntry("A", "", {{" ab", 1}})}), {{" ab", 1}}},
      {"texts equal after trimming give two items",
       MakeDictionary({MakeEntry("A", "", {{"ka ", 1}, {"", 0}, {"ka", 3}})}),
       {{"ka", 1}, {"ka", 1}}},
      {"the same rafsi in two entries stays twice",
       MakeDictionary({MakeEntry("A", "", {{"sel", 1}}), MakeEntry("B", "", {{"sel", 1}})}),
       // The quicksort exchanges the two equal items.
       {{"sel", 2}, {"sel", 1}}},
      {"capitals before small letters",
       MakeDictionary({MakeEntry("A", "", {{"bab", 1}}), MakeEntry("B", "", {{"BAB", 1}}),
                       MakeEntry("C", "", {{"Bab", 1}})}),
       {{"BAB", 2}, {"Bab", 3}, {"bab", 1}}},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.name);
    RafsiIndex index;
    index.Items.push_back(RafsiIndexItem{"old", 9});  // a previous build is replaced
    TurnError error;
    BuildRafsiIndex(c.dictionary, index, RafsiIndexCapacity, error);
    EXPECT_EQ(ItemsOf(index), c.expected);
    EXPECT_FALSE(error.ErrorFlag);
    EXPECT_TRUE(error.ErrorText.empty());
  }
}

// Worked by hand through the procedure (range 1..5, pivot "b" = item 3):
// exchange 1,5 then 3,4 gives b5 a2 a4 b3 b1; range 1..3 (pivot "a")
// exchanges 1,3 giving a4 a2 b5; range 4..5 exchanges 4,5 giving b1 b3.
// A stable sort would give a2 a4 b1 b3 b5 instead.
TEST(SortRafsiIndex, LeavesEqualRafsiWhereTheMiddlePivotQuicksortPutsThem) {
  RafsiIndex index = test::RafsiOnly({"b", "a", "b", "a", "b"});
  SortRafsiIndex(index);
  EXPECT_EQ(ItemsOf(index), (Items{{"a", 4}, {"a", 2}, {"b", 5}, {"b", 1}, {"b", 3}}));
}

TEST(SortRafsiIndex, OrdersByUnsignedBytesWithPrefixesFirst) {
  RafsiIndex index = test::RafsiOnly({"\x82", "ab", "a", "zz", "abc", "A", "b"});
  SortRafsiIndex(index);
  EXPECT_EQ(ItemsOf(index),
            (Items{{"A", 6}, {"a", 3}, {"ab", 2}, {"abc", 5}, {"b", 7}, {"zz", 4}, {"\x82", 1}}));

  RafsiIndex empty;
  SortRafsiIndex(empty);
  EXPECT_EQ(empty.Count(), 0);
}

// Dictionary of n entries, each with five filled slots.
Dictionary FiveRafsiEach(int n) {
  Dictionary d;
  for (int i = 0; i < n; ++i) {
    GismuEntry e;
    for (int k = 1; k <= 5; ++k) {
      e.Rafsi[static_cast<std::size_t>(k)] =
          std::string(1, static_cast<char>('a' + k - 1)) + std::to_string(i);
      e.Form[static_cast<std::size_t>(k)] = 1;
    }
    d.Entries.push_back(e);
  }
  return d;
}

TEST(BuildRafsiIndex, FillsExactlyToCapacityWithoutError) {
  const Dictionary d = FiveRafsiEach(920);  // 4600 rafsi
  RafsiIndex index;
  TurnError error;
  BuildRafsiIndex(d, index, RafsiIndexCapacity, error);
  EXPECT_EQ(index.Count(), 4600);
  EXPECT_FALSE(error.ErrorFlag);
  EXPECT_TRUE(
      std::is_sorted(index.Items.begin(), index.Items.end(),
                     [](const RafsiIndexItem& a, const RafsiIndexItem& b) { return a.Rafsi < b.Rafsi; }));
}

TEST(BuildRafsiIndex, OverflowKeepsTheFirstInDictionaryOrderAndRaisesTheError) {
  // Eleven rafsi for a capacity of 7: entry 1 gives five, entry 2 the sixth
  // and seventh; its other three and all of entry 3 are turned away.
  const Dictionary d = FiveRafsiEach(3);
  RafsiIndex index;
  TurnError error;
  BuildRafsiIndex(d, index, 7, error);
  EXPECT_EQ(ItemsOf(index),
            (Items{{"a0", 1}, {"a1", 2}, {"b0", 1}, {"b1", 2}, {"c0", 1}, {"d0", 1}, {"e0", 1}}));
  EXPECT_TRUE(error.ErrorFlag);
  EXPECT_EQ(error.ErrorText, "Too many rafsi for table - contact programmer.");

  // The full-size table: the 4601st rafsi raises it.
  RafsiIndex full;
  TurnError fullError;
  Dictionary big = FiveRafsiEach(920);
  big.Entries.push_back(MakeEntry("Z", "", {{"zzz", 1}}));
  BuildRafsiIndex(big, full, RafsiIndexCapacity, fullError);
  EXPECT_EQ(full.Count(), 4600);
  EXPECT_TRUE(fullError.ErrorFlag);
  EXPECT_EQ(fullError.ErrorText, "Too many rafsi for table - contact programmer.");
}

// Without building the index, or building the table in its place, the
// same error for the same dictionaries:
// at capacity none, one rafsi past it the overflow; blank slots count for
// nothing.
TEST(CheckRafsiIndexRoom, RaisesWhatBuildingTheSortedIndexWouldRaise) {
  Dictionary overFull = FiveRafsiEach(920);
  overFull.Entries.push_back(MakeEntry("Z", "", {{"zzz", 1}}));
  Dictionary withBlanks = FiveRafsiEach(919);
  withBlanks.Entries.push_back(MakeEntry("Y", "", {{"yyy", 1}, {"     ", 1}, {"", 0}}));
  const struct {
    const char* name;
    Dictionary dictionary;
    std::int16_t capacity;
    bool overflows;
  } cases[] = {
      {"exactly full", FiveRafsiEach(920), RafsiIndexCapacity, false},
      {"one past full", overFull, RafsiIndexCapacity, true},
      {"blank slots", withBlanks, 4596, false},
      {"small table", FiveRafsiEach(3), 7, true},
      {"empty table", FiveRafsiEach(1), 0, true},
  };
  for (const auto& c : cases) {
    RafsiIndex index;
    TurnError built;
    BuildRafsiIndex(c.dictionary, index, c.capacity, built);
    TurnError checked;
    CheckRafsiIndexRoom(c.dictionary, c.capacity, checked);
    RafsiIndex lookup;
    TurnError lookupError;
    BuildRafsiLookup(c.dictionary, lookup, c.capacity, lookupError);
    EXPECT_EQ(checked.ErrorFlag, c.overflows) << c.name;
    EXPECT_EQ(checked.ErrorFlag, built.ErrorFlag) << c.name;
    EXPECT_EQ(checked.ErrorText, built.ErrorText) << c.name;
    EXPECT_EQ(lookupError.ErrorFlag, built.ErrorFlag) << c.name;
    EXPECT_EQ(lookupError.ErrorText, built.ErrorText) << c.name;
  }
}

TEST(BuildRafsiIndex, NeverClearsAnEarlierError) {
  RafsiIndex index;
  TurnError error{true, Text80("earlier")};
  BuildRafsiIndex(MakeDictionary({MakeEntry("A", "", {{"abc", 1}})}), index, RafsiIndexCapacity, error);
  EXPECT_TRUE(error.ErrorFlag);
  EXPECT_EQ(error.ErrorText, "earlier");
}

}  // namespace
}  // namespace kv

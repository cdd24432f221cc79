/*
 * Checks exact-match lookup in the dictionary and the two ways of filling a tanru through it. A
 * search answers with a position counted from 1, or 0 for a miss. FillFromKeywords goes from
 * keyword to gismu, rafsi and forms; FillFromRafsi goes back from a component's first rafsi to
 * gismu and keyword, through an index that BuildRafsiIndex must have made first. FindKeyword is
 * pinned by hand-worked tables and then serves as the measure for KeywordSearch. Misses are
 * gathered in a TurnError, which names the first one.
 */
#include "morphology/lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/engine_records.h"

namespace kv {
namespace {

using test::Component;
using test::KeywordsOnly;
using test::MakeDictionary;
using test::MakeEntry;
using test::RafsiOnly;

struct SearchCase {
  const char* name;
  std::vector<std::string> table;
  std::string key;
  // Position counted from 1; 0 means the key is not in the table.
  std::int16_t expected;
};

// The same search serves both tables, so each case runs on both.
TEST(Search, FindsByHalvingWithTheLastEntryProbedFirst) {
  // Every other letter, so that a missing key can fall between two neighbours: "G" lies between
  // entries 3 and 4 and must give 0.
  const std::vector<std::string> seven = {"B", "D", "F", "H", "J", "L", "N"};
  // A text sorts before its own extensions, so "ABB" belongs between "AB" and "ABC" and is missed
  // there, not taken for either.
  const std::vector<std::string> prefixes = {"A", "AB", "ABC", "B", "BA", "C"};
  const SearchCase cases[] = {
      {"empty table", {}, "A", 0},
      {"one entry, found", {"M"}, "M", 1},
      {"one entry, smaller key", {"M"}, "A", 0},
      {"one entry, greater key", {"M"}, "Z", 0},
      {"two entries, first", {"C", "M"}, "C", 1},
      {"two entries, second", {"C", "M"}, "M", 2},
      {"two entries, between", {"C", "M"}, "G", 0},
      {"two entries, smaller", {"C", "M"}, "A", 0},
      {"two equal entries: the second is looked at first", {"C", "C"}, "C", 2},
      {"many, first", seven, "B", 1},
      {"many, second", seven, "D", 2},
      {"many, middle", seven, "H", 4},
      {"many, sixth", seven, "L", 6},
      {"many, last", seven, "N", 7},
      {"many, smaller than all", seven, "A", 0},
      {"many, greater than all", seven, "Z", 0},
      {"many, between", seven, "G", 0},
      {"many, between the first two", seven, "C", 0},
      {"many, between the last two", seven, "M", 0},
      {"a prefix is smaller", prefixes, "AB", 2},
      {"a longer text is greater", prefixes, "ABC", 3},
      {"missing between a prefix and its extension", prefixes, "ABB", 0},
      {"missing beyond a prefix", prefixes, "BB", 0},
      {"exact case only", seven, "h", 0},
      // Worked through the probes: 6 (F > B), then 3 (C > B), then 2.
      {"duplicates: the first met, not the first stored", {"B", "B", "C", "D", "E", "F"}, "B", 2},
      // Probes 5 (C > B), then 3.
      {"duplicates met in the middle", {"A", "B", "B", "B", "C"}, "B", 3},
      {"all equal: the last", {"A", "A", "A", "A"}, "A", 4},
  };
  // With repeated keys the answer depends on the order of the probes, so a search that halves
  // differently can fail here while still finding an equal entry.
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindKeyword(KeywordsOnly(c.table), c.key), c.expected);
    EXPECT_EQ(FindRafsi(RafsiOnly(c.table), c.key), c.expected);
    const Dictionary d = KeywordsOnly(c.table);
    EXPECT_EQ(KeywordSearch(d).Find(c.key), c.expected);
  }
}

// The search by eight-byte numbers against FindKeyword on made-up tables,
// sorted or not, with repeats, texts that share their first eight bytes or
// end inside them, NUL and high bytes.
TEST(KeywordSearch, FindsWhatFindKeywordFinds) {
  // The fixed seed gives the same tables and keys on each run, which keeps the totals checked at
  // the end repeatable.
  std::mt19937 rng(7);
  static constexpr char Bytes[] = {'A', 'B', 'C', ' ', '\0', '\x80', '\xff', 'Z'};
  const auto text = [&] {
    // One text in three starts with the same eight letters, so that a comparison of the first
    // eight bytes alone cannot tell such texts apart. With 0 to 11 bytes added, the lengths run
    // from 0 to 19.
    std::string t = rng() % 3 == 0 ? "ABCDEFGH" : "";
    for (unsigned n = rng() % 12; n > 0; --n) t += Bytes[rng() % sizeof Bytes];
    return t.substr(0, 20);
  };
  int found = 0;
  int hashed = 0;
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> table;
    for (unsigned n = rng() % 40; n > 0; --n) table.push_back(text());
    // Sorted as texts are (unsigned bytes), with and without repeats.
    const auto before = [](const std::string& a, const std::string& b) { return CompareTexts(a, b) < 0; };
    // Sorting and removing repeats are drawn separately, which gives four kinds of table. On an
    // unsorted table std::unique drops only neighbouring repeats, so others may remain.
    if (rng() % 2 == 0) std::sort(table.begin(), table.end(), before);
    if (rng() % 2 == 0) {
      table.erase(std::unique(table.begin(), table.end()), table.end());
    }
    const Dictionary d = KeywordsOnly(table);
    const KeywordSearch search(d);
    hashed += search.Hashed() ? 1 : 0;
    for (int probe = 0; probe < 20; ++probe) {
      // About half the keys come from the table and the rest are made afresh and mostly miss. The
      // test for an empty table comes first because the remainder by its size would otherwise
      // divide by zero.
      const std::string key = !table.empty() && rng() % 2 == 0 ? table[rng() % table.size()] : text();
      // FindKeyword sets the answer even where the table is out of order. Halving may then miss a
      // key that is present, and KeywordSearch has to miss it too; among repeats it has to name
      // the same position.
      const std::int16_t expected = FindKeyword(d, key);
      ASSERT_EQ(search.Find(key), expected) << round << " " << probe;
      found += expected != 0 ? 1 : 0;
    }
  }
  // Of 2000 * 20 = 40000 probes more than a quarter must hit, or the agreement above would rest
  // mainly on zeros.
  EXPECT_GT(found, 10000);
  // The two bounds on hashed make sure that both kinds of table, those for which Hashed() is true
  // and those for which it is false, were compared often enough.
  EXPECT_GT(hashed, 300) << "too few tables whose keywords strictly ascend";
  EXPECT_LT(hashed, 1500) << "too few tables out of order or with repeats";
}

TEST(Search, EveryEntryOfALargerTableIsFound) {
  std::vector<std::string> table;
  table.reserve(300);
  // Keys run K1000, K1002 to K1598, all with four digits, so their order as texts is their order
  // as numbers. The odd numbers stay free as missing keys, and K1599 falls past the last entry.
  for (int i = 0; i < 300; ++i) table.push_back("K" + std::to_string(1000 + 2 * i));
  const Dictionary d = KeywordsOnly(table);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FindKeyword(d, table[static_cast<std::size_t>(i)]), i + 1);
    EXPECT_EQ(FindKeyword(d, "K" + std::to_string(1001 + 2 * i)), 0);
  }
}

TEST(ClearTanru, LeavesNoTraceOfThePreviousTurn) {
  TanruRecord tanru;
  CandidateList list;
  tanru.Count = 6;
  tanru.Lujvo = "brivla";
  tanru.Score = 77;
  // Each field gets a value other than its cleared one, so a field that ClearTanru forgets shows
  // up below. A field added to the component needs a line both here and in the checks.
  for (TanruComponent& c : tanru.Components) {
    c = Component({{"bri", 2}, {"bi'a", 4}, {"   ", 0}, {"brivl", 8}, {"bab", 1}});
    c.Keyword = "WORD";
    c.Gismu = "brivl";
    c.ChosenSlot = 3;
    c.Hyphen = "y";
  }
  list.Count = 32;
  list.Cutoff = 5;
  for (std::size_t i = 1; i <= 32; ++i) {
    list.Scores[i] = 9;
    list.Words[i] = "x";
  }

  // The 6 counts components only. The candidate list is expected to be emptied over all its 32
  // places.
  ClearTanru(tanru, list, 6);

  EXPECT_EQ(tanru.Count, 0);
  EXPECT_TRUE(tanru.Lujvo.empty());
  EXPECT_EQ(tanru.Score, 0);
  for (const TanruComponent& c : tanru.Components) {
    EXPECT_TRUE(c.Keyword.empty());
    EXPECT_TRUE(c.Gismu.empty());
    for (const Text5& r : c.Rafsi) EXPECT_TRUE(r.empty());
    for (std::uint8_t f : c.Form) EXPECT_EQ(f, 0);
    EXPECT_EQ(c.ChosenSlot, 0);
    EXPECT_TRUE(c.Hyphen.empty());
  }
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list.Cutoff, 0);
  for (std::size_t i = 1; i <= 32; ++i) {
    EXPECT_EQ(list.Scores[i], 0);
    EXPECT_TRUE(list.Words[i].empty());
  }
}

TEST(ClearTanru, TouchesOnlyTheFirstNComponents) {
  TanruRecord tanru;
  CandidateList list;
  for (TanruComponent& c : tanru.Components) c.Keyword = "KEEP";
  ClearTanru(tanru, list, 2);
  EXPECT_TRUE(tanru.Components[2].Keyword.empty());
  EXPECT_EQ(tanru.Components[3].Keyword, "KEEP");
  // Component 1 is already empty from the call with 2; component 6 shows that a count of 0 leaves
  // the later ones alone.
  ClearTanru(tanru, list, 0);
  EXPECT_EQ(tanru.Components[1].Keyword, "");
  EXPECT_EQ(tanru.Components[6].Keyword, "KEEP");
}

// A small dictionary in keyword order.
Dictionary Sample() {
  // FindKeyword halves the table, so a new entry must go in at its place by keyword or lookups may
  // miss it. The missing keys used below, CAT and COW, would both lie between BIG and DOG.
  return MakeDictionary({
      MakeEntry("BIG", "barda", {{"bra", 2}, {"   ", 0}, {"", 0}, {"    ", 0}, {"barda", 7}}),
      MakeEntry("DOG", "gerku", {{"ger", 1}, {"gei", 3}, {"", 0}, {"    ", 0}, {"gerku", 7}}),
      MakeEntry("HOUSE", "zdani", {{"dan", 1}, {"zda", 2}, {"", 0}, {"    ", 0}, {"zdani", 8}}),
      MakeEntry("TALK", "tavla", {{"tav", 1}, {"   ", 0}, {"ta'a", 4}, {"    ", 0}, {"tavla", 7}}),
  });
}

TanruRecord WithKeywords(const std::vector<std::string>& keywords) {
  TanruRecord t;
  // The count is raised before it is used as an index, because components are numbered from 1.
  for (const std::string& k : keywords) t.Components[++t.Count].Keyword = k;
  return t;
}

struct FillCase {
  const char* name;
  std::vector<std::string> keys;
  // Text already in the error record before the call; flag and text are what it must hold
  // afterwards.
  std::string textBefore;
  bool flag;
  std::string text;
};

// A miss does not end the fill: in DOG, CAT, HOUSE the third component still gets its entry. The
// flag goes up on a miss even when an earlier text is kept.
TEST(FillFromKeywords, CopiesGismuRafsiAndFormsAndNamesOnlyTheFirstMiss) {
  const Dictionary d = Sample();
  const FillCase cases[] = {
      {"all found", {"DOG", "HOUSE"}, "", false, ""},
      {"one missing", {"DOG", "CAT", "HOUSE"}, "", true, "Cannot find \"CAT\" in the dictionary"},
      {"two missing: the first named",
       {"COW", "DOG", "CAT"},
       "",
       true,
       "Cannot find \"COW\" in the dictionary"},
      {"an earlier text stays", {"CAT"}, "earlier", true, "earlier"},
      {"keywords compare exactly", {"dog", "HOUSE"}, "", true, "Cannot find \"dog\" in the dictionary"},
      {"a blank stays part of the key",
       {"DOG ", "HOUSE"},
       "",
       true,
       "Cannot find \"DOG \" in the dictionary"},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord t = WithKeywords(c.keys);
    // The flag starts false even with a text present, so the "earlier" case shows that the text
    // alone is enough to keep a new message out.
    TurnError error{false, Text80(c.textBefore)};
    FillFromKeywords(t, d, error);
    EXPECT_EQ(error.ErrorFlag, c.flag);
    EXPECT_EQ(error.ErrorText.str(), c.text);
    for (int i = 1; i <= t.Count; ++i) {
      const TanruComponent& comp = t.Components[i];
      EXPECT_EQ(comp.Keyword.str(), c.keys[static_cast<std::size_t>(i - 1)]);
      const std::int16_t p = FindKeyword(d, comp.Keyword);
      // A missed component keeps its keyword and stays otherwise as blank as it began.
      if (p == 0) {
        EXPECT_TRUE(comp.Gismu.empty());
        EXPECT_TRUE(comp.Rafsi[1].empty());
        EXPECT_EQ(comp.Form[5], 0);
        continue;
      }
      const GismuEntry& e = d.Entry(p);
      EXPECT_EQ(comp.Gismu, e.Gismu);
      for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(comp.Rafsi[k], e.Rafsi[k]);
        EXPECT_EQ(comp.Form[k], e.Form[k]);
      }
    }
  }
  // One concrete check that does not go through the search again.
  TanruRecord t = WithKeywords({"TALK", "DOG"});
  TurnError error;
  FillFromKeywords(t, d, error);
  EXPECT_EQ(t.Components[1].Gismu, "tavla");
  // Slots keep their numbers: slot 2 of TALK is blank, yet "ta'a" has to arrive in slot 3 and not
  // move up.
  EXPECT_EQ(t.Components[1].Rafsi[3], "ta'a");
  EXPECT_EQ(t.Components[1].Form[3], 4);
  EXPECT_EQ(t.Components[2].Rafsi[2], "gei");
  EXPECT_EQ(t.Components[2].ChosenSlot, 0);
}

TanruRecord WithRafsi(const std::vector<std::string>& rafsi) {
  TanruRecord t;
  for (const std::string& r : rafsi) {
    TanruComponent& c = t.Components[++t.Count];
    c.Rafsi[1] = r;
    // Form 1 is given whatever the rafsi's shape. For "ta'a" the dictionary has 4, so a fill that
    // copied forms over would be caught.
    c.Form[1] = 1;
  }
  return t;
}

TEST(FillFromRafsi, GivesEachComponentTheGismuAndKeywordOfItsFirstRafsi) {
  const Dictionary d = Sample();
  RafsiIndex index;
  TurnError buildError;
  // The index is built once and shared by the cases; its error record is kept apart from the one
  // each fill reports into.
  BuildRafsiIndex(d, index, RafsiIndexCapacity, buildError);

  struct Case {
    const char* name;
    std::vector<std::string> rafsi;
    std::vector<std::string> keywords;  // "" where nothing is filled
    std::string text;
  };
  const Case cases[] = {
      {"short rafsi", {"zda", "tav"}, {"HOUSE", "TALK"}, ""},
      {"the apostrophe form and the gismu forms are indexed too", {"ta'a", "gerku"}, {"TALK", "DOG"}, ""},
      {"rafsi compare exactly", {"GER", "dan"}, {"", "HOUSE"}, "Cannot find \"GER\" in the dictionary"},
      {"two missing: the first named",
       {"bra", "xxx", "yyy"},
       {"BIG", "", ""},
       "Cannot find \"xxx\" in the dictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord t = WithRafsi(c.rafsi);
    TurnError error;
    FillFromRafsi(t, d, index, error);
    // An expected text stands for an expected flag as well, since each miss here starts from an
    // empty error record.
    EXPECT_EQ(error.ErrorFlag, !c.text.empty());
    EXPECT_EQ(error.ErrorText.str(), c.text);
    for (int i = 1; i <= t.Count; ++i) {
      const TanruComponent& comp = t.Components[i];
      EXPECT_EQ(comp.Keyword.str(), c.keywords[static_cast<std::size_t>(i - 1)]);
      EXPECT_EQ(comp.Rafsi[1].str(), c.rafsi[static_cast<std::size_t>(i - 1)]);  // left as it was
      EXPECT_EQ(comp.Form[1], 1);
    }
  }
  TanruRecord t = WithRafsi({"gei"});
  // "gei" sits in slot 2 of DOG, so a rafsi from a later slot of the entry must also lead back to
  // it.
  TurnError error;
  FillFromRafsi(t, d, index, error);
  EXPECT_EQ(t.Components[1].Gismu, "gerku");
}

TEST(FillFromRafsi, TakesTheEntryOfWhicheverEqualItemTheSearchMeets) {
  // Two entries share the rafsi "sel"; the sort leaves entry 2's item first
  // and the search (probe 2 of 2) meets entry 1's.
  const Dictionary d =
      MakeDictionary({MakeEntry("ONE", "aaaaa", {{"sel", 1}}), MakeEntry("TWO", "bbbbb", {{"sel", 1}})});
  RafsiIndex index;
  TurnError error;
  BuildRafsiIndex(d, index, RafsiIndexCapacity, error);
  TanruRecord t = WithRafsi({"sel"});
  // The outcome hangs on the sort and the search together. Were equal items left in entry order,
  // the second item would be entry 2's and the keyword would be "TWO".
  FillFromRafsi(t, d, index, error);
  // A rafsi shared by two entries is not an error.
  EXPECT_FALSE(error.ErrorFlag);
  EXPECT_EQ(t.Components[1].Keyword, "ONE");
}

}  // namespace
}  // namespace kv

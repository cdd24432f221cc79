// The indexes against the procedures as stated: the rafsi index built and
// sorted by the quicksort on the texts, the halving search of its items, the
// entry that start-up's lookup (a hash table where no rafsi repeats) names,
// and the gismu index against a stable sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lexicon/gismu_index.h"
#include "lexicon/rafsi_index.h"
#include "morphology/lookups.h"
#include "support/differential.h"
#include "support/reference_procedures.h"

namespace kv {
namespace {

namespace reference = test::reference;
using test::Describe;
using test::MadeDictionary;
using test::MakeDictionary;
using test::Mismatches;
using test::RafsiByte;
using test::Shipped;
using test::Show;

// A key to look up: mostly one of the index's own rafsi, one shortened or
// lengthened by a byte, else up to six odd bytes.
std::string SearchKey(std::mt19937& rng, const RafsiIndex& index) {
  std::string key;
  const unsigned pick = rng() % 4;
  if (pick < 3 && index.Count() > 0) {
    key = std::string(index.Items[rng() % index.Items.size()].Rafsi.view());
    if (pick == 1 && !key.empty()) key.pop_back();
    if (pick == 2) key += RafsiByte(rng);
  } else {
    for (unsigned n = rng() % 7; n > 0; --n) key += RafsiByte(rng);
  }
  return key;
}

// Keys of every length up to six, of the index's own rafsi, their prefixes
// and extensions and odd bytes, against indexes with repeated rafsi; each
// index also with stale bytes left past the end of every rafsi.
TEST(RafsiSearchDifferential, FindsTheSameItemAsTheStatedSearch) {
  std::mt19937 rng(51);
  Mismatches mismatches;
  int found = 0;
  int repeatedFound = 0;
  for (int run = 0; run < 400 && mismatches.count < 3; ++run) {
    const int entries = run == 0 ? 0 : 1 + static_cast<int>(rng() % (run < 390 ? 60 : 1500));
    RafsiIndex index =
        run == 399 ? Shipped().index : MakeDictionary(rng, entries, 1 + static_cast<int>(rng() % 40)).index;
    if (run % 2 == 1) {
      for (RafsiIndexItem& item : index.Items) {
        const std::size_t n = item.Rafsi.size();
        item.Rafsi.Append("\xff\x80zz\x01");
        item.Rafsi.Truncate(n);
      }
    }
    for (int k = 0; k < 300; ++k) {
      const std::string key = SearchKey(rng, index);
      const std::int16_t fast = FindRafsi(index, key);
      const std::int16_t slow = reference::FindRafsi(index, key);
      if (slow > 0) {
        ++found;
        const std::size_t at = static_cast<std::size_t>(slow - 1);
        if ((at > 0 && index.Items[at - 1].Rafsi == key) ||
            (at + 1 < index.Items.size() && index.Items[at + 1].Rafsi == key))
          ++repeatedFound;
      }
      mismatches.Note(fast == slow, [&] {
        return "key '" + Show(key) + "' fast " + std::to_string(fast) + " reference " + std::to_string(slow) +
               "\n" + Describe(index);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(found, 20000) << "too few keys are found to tell anything";
  EXPECT_GT(repeatedFound, 5000) << "too few keys stand more than once in their index";
}

// A keyword made of few bytes, so that keywords share long beginnings and
// repeat: letters, a blank, NUL and bytes above 127, of 0 to 20 bytes.
std::string MakeKeyword(std::mt19937& rng) {
  static constexpr char Bytes[] = {'A', 'B', 'C', ' ', '\0', '\x80', '\xff'};
  std::string keyword(rng() % 3 == 0 ? "PREDICATE" : "");
  for (unsigned n = rng() % 13; n > 0 && keyword.size() < 20; --n) keyword += Bytes[rng() % sizeof Bytes];
  return keyword;
}

// Keys that are the dictionary's keywords, a byte shorter or longer, or new,
// against sorted tables of keywords with long shared beginnings, repeats and
// stale bytes past the end of each keyword, and the shipped dictionary.
TEST(KeywordSearchDifferential, FindsTheSameEntryAsTheStatedSearch) {
  std::mt19937 rng(53);
  Mismatches mismatches;
  int found = 0;
  for (int run = 0; run < 300 && mismatches.count < 3; ++run) {
    Dictionary d;
    if (run == 299) {
      d = Shipped().dictionary;
    } else {
      std::vector<std::string> keywords(run == 0 ? 0 : 1 + rng() % 200);
      for (std::string& k : keywords) k = MakeKeyword(rng);
      std::sort(keywords.begin(), keywords.end(),
                [](const std::string& a, const std::string& b) { return CompareTexts(a, b) < 0; });
      for (const std::string& k : keywords) {
        GismuEntry e;
        e.Keyword = k + "\xff\x80ZZZ\x01\x01\x01";
        if (run % 2 == 1)
          e.Keyword.Truncate(k.size());
        else
          e.Keyword = k;
        d.Entries.push_back(e);
      }
    }
    for (int k = 0; k < 400; ++k) {
      std::string key = MakeKeyword(rng);
      if (!d.Entries.empty() && rng() % 4 != 0) {
        key = std::string(d.Entries[rng() % d.Entries.size()].Keyword.view());
        if (rng() % 3 == 0 && !key.empty()) key.pop_back();
        if (rng() % 3 == 0) key += "ABC\0\x80"[rng() % 5];
      }
      const std::int16_t fast = FindKeyword(d, key);
      const std::int16_t slow = reference::FindKeyword(d, key);
      if (slow > 0) ++found;
      mismatches.Note(fast == slow, [&] {
        return "key '" + Show(key) + "' fast " + std::to_string(fast) + " reference " + std::to_string(slow);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(found, 40000) << "too few keys are found to tell anything";
}

// The entry start-up's lookup names (the table where no rafsi repeats)
// against the one the stated search of the sorted index names, for the
// same kinds of keys, on dictionaries with and without repeated rafsi and
// on the shipped one; and whether the table is built at all.
TEST(RafsiLookupDifferential, NamesTheSameEntryAsTheStatedSearch) {
  std::mt19937 rng(52);
  Mismatches mismatches;
  int tables = 0;
  int found = 0;
  for (int run = 0; run < 400 && mismatches.count < 3; ++run) {
    const bool unique = run % 2 == 0;
    const MadeDictionary made =
        run == 399 ? Shipped()
                   : MakeDictionary(rng, run == 0 ? 0 : 1 + static_cast<int>(rng() % (run < 390 ? 60 : 1500)),
                                    1 + static_cast<int>(rng() % 40), unique);
    RafsiIndex lookup;
    TurnError error;
    BuildRafsiLookup(made.dictionary, lookup, RafsiIndexCapacity, error);
    if (!lookup.ByText.Empty()) ++tables;
    bool repeats = false;
    for (std::size_t i = 1; i < made.index.Items.size(); ++i) {
      repeats = repeats || made.index.Items[i].Rafsi == made.index.Items[i - 1].Rafsi;
    }
    mismatches.Note(lookup.ByText.Empty() == (repeats || made.index.Items.empty()), [&] {
      return "table built: " + std::to_string(!lookup.ByText.Empty()) + "\n" + Describe(made.index);
    });
    for (int k = 0; k < 300; ++k) {
      const std::string key = SearchKey(rng, made.index);
      const std::int16_t p = reference::FindRafsi(made.index, key);
      const std::int16_t slow = p == 0 ? std::int16_t{0} : made.index.Item(p).EntryNo;
      const std::int16_t fast = EntryOfRafsi(lookup, made.dictionary, key);
      if (slow > 0) ++found;
      mismatches.Note(fast == slow, [&] {
        return "key '" + Show(key) + "' fast " + std::to_string(fast) + " reference " + std::to_string(slow) +
               "\n" + Describe(made.index);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(tables, 150) << "too few dictionaries get a table to tell anything";
  EXPECT_GT(found, 20000) << "too few keys are found to tell anything";
}

// Dictionaries from one entry to the largest, rafsi repeated from pools of
// every size, and capacities that cut the index short.
TEST(RafsiIndexDifferential, BuildsTheSameItemsInTheSameOrder) {
  std::mt19937 rng(21);
  Mismatches mismatches;
  int repeated = 0;
  for (int run = 0; run < 600 && mismatches.count < 3; ++run) {
    const int entries = run < 590 ? 1 + static_cast<int>(rng() % 200) : DictionaryCapacity;
    const MadeDictionary made = MakeDictionary(rng, entries, 1 + static_cast<int>(rng() % 400));
    const std::int16_t capacity = run % 7 == 0 ? static_cast<std::int16_t>(rng() % 300) : RafsiIndexCapacity;
    RafsiIndex fast;
    RafsiIndex slow;
    TurnError fastError;
    bool slowFlag = false;
    Text80 slowText;
    BuildRafsiIndex(made.dictionary, fast, capacity, fastError);
    reference::BuildRafsiIndex(made.dictionary, slow, capacity, slowFlag, slowText);
    for (std::size_t k = 1; k < slow.Items.size(); ++k)
      repeated += slow.Items[k].Rafsi == slow.Items[k - 1].Rafsi;
    mismatches.Note(Describe(fast) == Describe(slow) && fastError.ErrorFlag == slowFlag &&
                        fastError.ErrorText == slowText,
                    [&] { return "fast\n" + Describe(fast) + "reference\n" + Describe(slow); });
  }
  RafsiIndex slow;
  bool flag = false;
  Text80 text;
  reference::BuildRafsiIndex(Shipped().dictionary, slow, RafsiIndexCapacity, flag, text);
  mismatches.Note(Describe(Shipped().index) == Describe(slow),
                  [] { return std::string("the shipped dictionary's index differs"); });
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(repeated, 1000) << "too few repeated rafsi to test their order";
}

// The gismu index against a stable sort of the entries by their gismu:
// gismu repeated, empty, of odd bytes and of every length up to five.
TEST(GismuIndexDifferential, SortsAsAStableSortOfTheTexts) {
  std::mt19937 rng(41);
  Mismatches mismatches;
  for (int run = 0; run < 200 && mismatches.count < 3; ++run) {
    const int entries = run < 195 ? 1 + static_cast<int>(rng() % 300) : DictionaryCapacity;
    Dictionary d = MakeDictionary(rng, entries, 50).dictionary;
    for (GismuEntry& e : d.Entries) {
      const unsigned pick = rng() % 8;
      if (pick == 0) e.Gismu = d.Entries[rng() % d.Entries.size()].Gismu;
      if (pick == 1) e.Gismu.Truncate(rng() % 6);
      if (pick == 2) e.Gismu[rng() % e.Gismu.size()] = RafsiByte(rng);
    }
    GismuIndex fast;
    BuildGismuIndex(d, fast);
    std::vector<std::int16_t> order(d.Entries.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int16_t>(k + 1);
    std::stable_sort(order.begin(), order.end(), [&](std::int16_t a, std::int16_t b) {
      return CompareTexts(d.Entry(a).Gismu, d.Entry(b).Gismu) < 0;
    });
    std::string got;
    std::string want;
    for (const GismuIndexItem& item : fast.Items)
      got += Show(item.Gismu) + "/" + std::to_string(item.EntryNo) + " ";
    for (const std::int16_t e : order) want += Show(d.Entry(e).Gismu) + "/" + std::to_string(e) + " ";
    mismatches.Note(got == want, [&] { return "fast " + got + "\nreference " + want; });
  }
  EXPECT_EQ(mismatches.count, 0);
}

}  // namespace
}  // namespace kv

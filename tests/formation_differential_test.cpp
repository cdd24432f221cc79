// The fast forming of every lujvo of a tanru against the odometer stepped
// through every choice one by one (the reference procedures): the record,
// the ranked list with what each entry is made of, the typed word's score
// and the count, compared whole.  Generated tanru (fixed seeds) on the
// shipped dictionary and on made-up ones with repeated rafsi, odd bytes and
// odd form codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "morphology/formation.h"
#include "morphology/formed_lujvo.h"
#include "morphology/lookups.h"
#include "support/construction.h"
#include "support/differential.h"
#include "support/reference_procedures.h"

namespace kv {
namespace {

namespace reference = test::reference;
using test::Clusters;
using test::Describe;
using test::MadeDictionary;
using test::MakeDictionary;
using test::Mismatches;
using test::SameLists;
using test::SameMakeups;
using test::SameRecords;
using test::Shipped;
using test::Show;

// One tanru through both forms of FormAllLujvo, from the same start.
struct FormCase {
  TanruRecord tanru;
  CandidateList list;
  Text80 typed;
  std::int16_t typedScore = 0;
};

void CompareFormation(const FormCase& start, Mismatches& mismatches, int& formed) {
  FormCase fast = start;
  FormCase slow = start;
  std::int16_t fastCount = -1;
  std::int16_t slowCount = -2;
  FormAllLujvo(Clusters(), fast.tanru, fast.list, fast.typed, fast.typedScore, fastCount);
  reference::FormAllLujvo(Clusters(), slow.tanru, slow.list, slow.typed, slow.typedScore, slowCount);
  formed += slowCount;
  const bool same = SameRecords(fast.tanru, slow.tanru) && SameLists(fast.list, slow.list) &&
                    fast.typedScore == slow.typedScore && fastCount == slowCount;
  const auto show = [&] {
    return "from\n" + Describe(start.tanru) + "typed '" + Show(start.typed) + "'\nfast (" +
           std::to_string(fastCount) + ", typed " + std::to_string(fast.typedScore) + ")\n" +
           Describe(fast.tanru) + Describe(fast.list) + "reference (" + std::to_string(slowCount) +
           ", typed " + std::to_string(slow.typedScore) + ")\n" + Describe(slow.tanru) + Describe(slow.list);
  };
  mismatches.Note(same, show);
  // Each entry keeps the choice the odometer stood at when it was listed.
  mismatches.Note(SameMakeups(fast.list, slow.list), show);
}

// A tanru of n keywords of the dictionary, repeats allowed, now and then
// one it does not hold; sometimes the record and list carry what an earlier
// run left, as a record that is not emptied between two runs would.
FormCase MakeFormCase(std::mt19937& rng, const Dictionary& d, int n) {
  FormCase c;
  ClearTanru(c.tanru, c.list, MaxTanruComponents);
  c.tanru.Count = static_cast<std::int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    Text20& keyword = c.tanru.Components[i].Keyword;
    keyword = rng() % 40 == 0 ? Text20("NO SUCH KEYWORD")
                              : d.Entry(1 + static_cast<int>(rng() % d.Entries.size())).Keyword;
  }
  TurnError error;
  FillFromKeywords(c.tanru, d, error);
  if (rng() % 8 == 0) {
    // What an earlier turn left: hyphens everywhere and a filled list.
    for (TanruComponent& comp : c.tanru.Components) comp.Hyphen = "y";
    for (std::size_t i = 1; i <= 32; ++i) {
      c.list.Scores[i] =
          static_cast<std::int16_t>(29000 - 97 * static_cast<int>(i) - static_cast<int>(rng() % 50));
      c.list.Words[i] = "earlier";
    }
    c.list.Count = 32;
    c.list.Cutoff = c.list.Scores[32];
  }
  return c;
}

// How many tanru of each size 1 to 6 in a hundred: every size, the long
// ones fewer since the reference steps through all 5^n choices of each.
using SizeShares = std::array<int, 6>;
constexpr SizeShares ShippedShares = {8, 25, 25, 20, 14, 8};
constexpr SizeShares MadeShares = {12, 32, 30, 18, 6, 2};

int TanruSize(std::mt19937& rng, const SizeShares& shares) {
  int pick = static_cast<int>(rng() % 100);
  for (int n = 1; n <= 6; ++n) {
    pick -= shares[static_cast<std::size_t>(n - 1)];
    if (pick < 0) return n;
  }
  return 6;
}

void RunFormation(std::uint32_t seed, int cases, bool shipped) {
  std::mt19937 rng(seed);
  Mismatches mismatches;
  int formed = 0;
  std::vector<int> sizes(7);
  for (int done = 0; done < cases && mismatches.count < 3;) {
    const MadeDictionary made =
        shipped ? MadeDictionary{}
                : MakeDictionary(rng, 4 + static_cast<int>(rng() % 40), 6 + static_cast<int>(rng() % 30));
    const Dictionary& d = shipped ? Shipped().dictionary : made.dictionary;
    for (int k = 0; k < 200 && done < cases; ++k, ++done) {
      const int n = TanruSize(rng, shipped ? ShippedShares : MadeShares);
      ++sizes[static_cast<std::size_t>(n)];
      FormCase c = MakeFormCase(rng, d, n);
      // The typed word: nothing, a formed lujvo in another case, or a near miss.
      const unsigned typed = rng() % 4;
      if (typed > 0) {
        FormCase probe = c;
        std::int16_t count = 0;
        std::int16_t score = 0;
        FormAllLujvo(Clusters(), probe.tanru, probe.list, probe.typed, score, count);
        if (probe.list.Count > 0) {
          std::string word(probe.list.Words[1 + rng() % static_cast<unsigned>(probe.list.Count)].view());
          if (typed == 2)
            std::transform(word.begin(), word.end(), word.begin(),
                           [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; });
          if (typed == 3 && !word.empty()) word.pop_back();
          c.typed = word;
        }
      }
      CompareFormation(c, mismatches, formed);
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  for (int n = 1; n <= 6; ++n) EXPECT_GT(sizes[static_cast<std::size_t>(n)], 0) << "no tanru of " << n;
  EXPECT_GT(formed, cases) << "the cases form too few lujvo to tell anything";
}

// 100,000 tanru in four runs that ctest can spread over the cores.
TEST(FormAllLujvoDifferential, ShippedDictionary) { RunFormation(1, 25000, true); }
TEST(FormAllLujvoDifferential, MadeDictionariesA) { RunFormation(2, 25000, false); }
TEST(FormAllLujvoDifferential, MadeDictionariesB) { RunFormation(3, 25000, false); }
TEST(FormAllLujvoDifferential, MadeDictionariesC) { RunFormation(4, 25000, false); }

std::string Describe(const std::vector<FormedLujvo>& described) {
  std::string out;
  for (const FormedLujvo& f : described) {
    out += "  '" + Show(f.Word) + "' " + std::to_string(f.Score) + " terms " +
           std::to_string(f.Terms.Length) + " " + std::to_string(f.Terms.Apostrophes) + " " +
           std::to_string(f.Terms.Hyphens) + " " + std::to_string(f.Terms.FormWeights) + " " +
           std::to_string(f.Terms.Vowels) + " parts";
    for (const FormedRafsi& part : f.Parts) {
      out += " '" + Show(part.Rafsi) + "'/" + std::to_string(part.Form) + " '" + Show(part.Hyphen) + "'";
    }
    out += '\n';
  }
  return out;
}

// Each entry described from what the forming kept with it, against forming
// the tanru again step by step and matching each lujvo to its entry by score
// and word: rafsi, forms, hyphens (a stale one after the last rafsi too),
// score and terms.  Lists formed from empty ones, as the front ends form them.
TEST(DescribeCandidatesDifferential, DescribesEachEntryAsFormingAgainDoes) {
  std::mt19937 rng(6);
  Mismatches mismatches;
  int described = 0;
  int equalWords = 0;
  for (int done = 0; done < 16000 && mismatches.count < 3;) {
    const bool shipped = done < 8000;
    const MadeDictionary made =
        shipped ? MadeDictionary{}
                : MakeDictionary(rng, 4 + static_cast<int>(rng() % 40), 6 + static_cast<int>(rng() % 30));
    const Dictionary& d = shipped ? Shipped().dictionary : made.dictionary;
    for (int k = 0; k < 200; ++k, ++done) {
      FormCase c = MakeFormCase(rng, d, TanruSize(rng, shipped ? ShippedShares : MadeShares));
      c.list = CandidateList{};
      std::int16_t count = 0;
      FormAllLujvo(Clusters(), c.tanru, c.list, c.typed, c.typedScore, count);
      const std::vector<FormedLujvo> fast = DescribeCandidates(c.tanru, c.list);
      TanruRecord again = c.tanru;
      const std::vector<FormedLujvo> slow = test::DescribeByFormingAgain(Clusters(), again, c.list);
      described += c.list.Count;
      for (int j = 2; j <= c.list.Count; ++j) {
        equalWords +=
            c.list.Words[static_cast<std::size_t>(j)] == c.list.Words[static_cast<std::size_t>(j - 1)];
      }
      mismatches.Note(Describe(fast) == Describe(slow), [&] {
        return Describe(c.tanru) + Describe(c.list) + "fast\n" + Describe(fast) + "forming again\n" +
               Describe(slow);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(described, 50000) << "too few entries described to tell anything";
  EXPECT_GT(equalWords, 100) << "too few equal words listed side by side to test their order";
}

// Whether a tanru forms any lujvo, and where the odometer stands: as after
// one step of NextRafsiChoice from a fresh start, over tanru of 0 to 6
// components whose later ChosenSlot hold what an earlier turn left.
TEST(FirstValidChoiceDifferential, StandsWhereTheOdometersFirstStepStands) {
  std::mt19937 rng(7);
  Mismatches mismatches;
  int found = 0;
  int none = 0;
  for (int done = 0; done < 40000 && mismatches.count < 3;) {
    const bool shipped = done < 10000;
    const MadeDictionary made =
        shipped ? MadeDictionary{}
                : MakeDictionary(rng, 4 + static_cast<int>(rng() % 40), 6 + static_cast<int>(rng() % 30));
    const Dictionary& d = shipped ? Shipped().dictionary : made.dictionary;
    for (int k = 0; k < 200; ++k, ++done) {
      TanruRecord fast = MakeFormCase(rng, d, static_cast<int>(rng() % 7)).tanru;
      for (TanruComponent& c : fast.Components) c.ChosenSlot = static_cast<std::uint8_t>(rng() % 8);
      fast.Components[1].ChosenSlot = 0;
      TanruRecord slow = fast;
      bool exhausted = false;
      test::NextRafsiChoice(slow, exhausted);
      const bool any = FirstValidChoice(fast);
      (any ? found : none) += 1;
      mismatches.Note(any == !exhausted && SameRecords(fast, slow), [&] {
        return std::string("fast ") + (any ? "found" : "none") + "\n" + Describe(fast) + "stepped " +
               (exhausted ? "exhausted" : "found") + "\n" + Describe(slow);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(found, 5000);
  EXPECT_GT(none, 2000) << "too few tanru that form nothing";
}

}  // namespace
}  // namespace kv

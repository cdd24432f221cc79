// The long-tanru method and the small-tanru one against the exhaustive one
// (FormAllLujvo, every valid choice in the odometer's order) on generated
// tanru of 1 to 6 parts:
// rafsi of the shipped dictionary, made-up rafsi of every form, and odd
// slots (blanks, capitals, stray bytes, codes that do not fit their text).
// Where every lujvo of a tanru has at most 30 letters, the two lists must be
// the same words with the same scores in the same order, and the counts the
// same.  Where some lujvo would be longer, the exhaustive method cuts it at
// 30 letters and the long method does not: there the reference is the same
// step-by-step procedure (NextRafsiChoice, ChooseHyphens) with each word
// kept whole and scored by its whole length, ranked by a stable sort, and
// the small-tanru method must decline the tanru.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "morphology/chosen_rafsi.h"
#include "morphology/formation.h"
#include "morphology/long_tanru.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "morphology/small_tanru.h"
#include "support/construction.h"
#include "support/engine_records.h"
#include "support/shipped_lexicon.h"

namespace kv {
namespace {

const ClusterTables& Clusters() { return test::Tables(); }
const Dictionary& Shipped() { return test::ShippedLexicon().lexicon.dictionary; }

struct Ranked {
  std::string word;
  int score;
};

std::string Show(const std::vector<Ranked>& list) {
  std::ostringstream out;
  for (const Ranked& r : list) {
    out << "  " << r.score << " '";
    for (const char c : r.word) {
      const auto u = static_cast<unsigned char>(c);
      if (u >= 32 && u < 127) {
        out << c;
      } else {
        out << "\\x" << static_cast<int>(u);
      }
    }
    out << "'\n";
  }
  return out.str();
}

std::string Show(const TanruRecord& t) {
  std::ostringstream out;
  for (int i = 1; i <= t.Count; ++i) {
    out << i << ":";
    for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
      out << " '" << t.Components[i].Rafsi[k].view() << "'/" << int{t.Components[i].Form[k]};
    }
    out << '\n';
  }
  return out.str();
}

std::vector<Ranked> Listed(const LongFormation& f) {
  std::vector<Ranked> out;
  for (const LongWord& w : f.Best) out.push_back(Ranked{w.Word, w.Score});
  return out;
}

std::vector<Ranked> Listed(const CandidateList& list) {
  std::vector<Ranked> out;
  for (int i = 1; i <= list.Count; ++i) {
    out.push_back(
        Ranked{list.Words[static_cast<std::size_t>(i)].str(), list.Scores[static_cast<std::size_t>(i)]});
  }
  return out;
}

bool operator==(const Ranked& a, const Ranked& b) { return a.word == b.word && a.score == b.score; }

// Every lujvo of the record in the odometer's order, uncut, by the
// step-by-step procedure, then the best listLength of them.
std::vector<Ranked> StepByStepUncut(TanruRecord tanru, std::size_t listLength, std::uint64_t& count) {
  std::vector<Ranked> all;
  tanru.Components[1].ChosenSlot = 0;
  bool exhausted = false;
  for (;;) {
    test::NextRafsiChoice(tanru, exhausted);
    if (exhausted) break;
    test::ChooseHyphens(Clusters(), tanru);
    std::string word;
    ScoreTerms terms;
    for (int i = 1; i <= tanru.Count; ++i) {
      const TanruComponent& c = tanru.Components[i];
      word.append(ChosenRafsi(c).view());
      if (i < tanru.Count && !c.Hyphen.empty()) {
        word.append(c.Hyphen.view());
        ++terms.Hyphens;
      }
      const std::uint8_t form = ChosenForm(c);
      if (form == FormCVhV) ++terms.Apostrophes;
      if (form >= 1 && form <= 8) {
        terms.FormWeights += FormInfo(form).Weight;
        terms.Vowels += FormInfo(form).Vowels;
      }
    }
    terms.Length = static_cast<int>(word.size());
    all.push_back(Ranked{word, terms.Score()});
  }
  count = all.size();
  std::stable_sort(all.begin(), all.end(),
                   [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
  if (all.size() > listLength) all.resize(listLength);
  return all;
}

std::vector<TanruPart> PartsOf(const TanruRecord& tanru) {
  std::vector<TanruPart> parts;
  for (int i = 1; i <= tanru.Count; ++i) parts.push_back(PartOfComponent(tanru.Components[i]));
  return parts;
}

// The longest lujvo the record could form: no longer than every part's
// longest rafsi that may stand in its place and a hyphen after each but the
// last.
int LongestPossible(const TanruRecord& tanru) {
  int length = tanru.Count - 1;
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    const bool last = i == tanru.Count;
    std::size_t longest = 0;
    for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
      const std::uint8_t f = c.Form[k];
      const bool fits =
          last ? (f != FormCVC && f != FormCVCC && f != FormCCVC) : (f != FormCVCCV && f != FormCCVCV);
      if (SlotHoldsRafsi(c.Rafsi[k]) && fits) longest = std::max(longest, c.Rafsi[k].size());
    }
    length += static_cast<int>(longest);
  }
  return length;
}

// Slots of every kind: the shipped dictionary's, made-up ones of each form,
// odd bytes with any code, blanks, a trailing blank, a capital.
void MadeUpSlot(std::mt19937& rng, TanruComponent& c, std::size_t k) {
  static constexpr std::string_view Shapes[9] = {"",     "CVC",  "CCV",   "CVV",  "CVhV",
                                                 "CVCC", "CCVC", "CVCCV", "CCVCV"};
  // Few consonants, so that CVC rafsi often meet in initial pairs and chains
  // of them reach the y after the first.
  static constexpr std::string_view Consonants = "bcdfgjklmnprstvxzslrtmkp";
  static constexpr std::string_view Vowels = "aeiou";
  static constexpr char Odd[] = "BNRAYy .'\x01\x80\xff\0Z";
  const unsigned pick = rng() % 20;
  if (pick < 4) return;  // empty
  if (pick < 11) {
    const GismuEntry& e = Shipped().Entries[rng() % Shipped().Entries.size()];
    const std::size_t from = 1 + rng() % RafsiSlotCount;
    c.Rafsi[k] = e.Rafsi[from];
    c.Form[k] = e.Form[from];
  } else if (pick < 17) {
    const auto form = static_cast<std::uint8_t>(1 + rng() % 8);
    std::string text;
    for (const char s : Shapes[form]) {
      if (s == 'C') text += Consonants[rng() % Consonants.size()];
      if (s == 'V') text += Vowels[rng() % Vowels.size()];
      if (s == 'h') text += '\'';
    }
    c.Rafsi[k] = text;
    c.Form[k] = form;
  } else if (pick < 19) {
    std::string text;
    for (unsigned n = 1 + rng() % 5; n > 0; --n) {
      text += rng() % 3 == 0 ? Odd[rng() % (sizeof Odd - 1)] : Consonants[rng() % Consonants.size()];
    }
    c.Rafsi[k] = text;
    c.Form[k] = static_cast<std::uint8_t>(rng() % 10);
  } else {
    c.Rafsi[k] = std::string(rng() % 6, ' ');
  }
  if (rng() % 20 == 0 && c.Rafsi[k].size() < Text5::Capacity) c.Rafsi[k].Append(' ');
  if (rng() % 30 == 0 && !c.Rafsi[k].empty()) c.Rafsi[k][0] = static_cast<char>(c.Rafsi[k][0] & ~0x20);
}

TanruRecord MakeTanru(std::mt19937& rng, int n, bool madeUp) {
  TanruRecord tanru;
  CandidateList unused;
  ClearTanru(tanru, unused, MaxTanruComponents);
  tanru.Count = static_cast<std::int16_t>(n);
  // Now and then slots of five letters with a code of four or fewer, whose
  // lujvo run past 30 letters.
  const bool stretched = madeUp && n >= 5 && rng() % 40 == 0;
  for (int i = 1; i <= n; ++i) {
    TanruComponent& c = tanru.Components[i];
    if (stretched) {
      for (std::size_t k = 1; k <= 2; ++k) {
        std::string text;
        for (int l = 0; l < 5; ++l) text += "aeioubcdfgjklmnprstvxz"[rng() % 22];
        c.Rafsi[k] = text;
        c.Form[k] = static_cast<std::uint8_t>(i == n ? 2 + rng() % 3 : 1 + rng() % 6);
      }
    } else if (!madeUp || rng() % 4 == 0) {
      const GismuEntry& e = Shipped().Entries[rng() % Shipped().Entries.size()];
      for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
        c.Rafsi[k] = e.Rafsi[k];
        c.Form[k] = e.Form[k];
      }
    } else {
      for (std::size_t k = 1; k <= RafsiSlotCount; ++k) MadeUpSlot(rng, c, k);
    }
  }
  return tanru;
}

// Tanru of each size in a hundred: all sizes, the long ones fewer.
int TanruSize(std::mt19937& rng) {
  static constexpr int Shares[6] = {6, 30, 26, 18, 12, 8};
  int pick = static_cast<int>(rng() % 100);
  for (int n = 1; n <= 6; ++n) {
    pick -= Shares[n - 1];
    if (pick < 0) return n;
  }
  return 6;
}

std::string Show(const LongWord& w) {
  std::ostringstream out;
  out << w.Score << " " << w.Word << " =";
  for (const LongWordPart& p : w.Parts) {
    out << " " << p.Rafsi.view() << "/" << int{p.Form} << "/" << p.Slot << "/" << int{p.Hyphen};
  }
  const ScoreTerms& t = w.Terms;
  out << " " << t.Length << " " << t.Apostrophes << " " << t.Hyphens << " " << t.FormWeights << " "
      << t.Vowels;
  return out.str();
}

// The small-tanru method's list, each word spelled and described, against
// the long method's words: the same text, score, terms and parts.
std::string SmallAgainstLong(const SmallTanruFormer& small, const LongFormation& f) {
  std::ostringstream out;
  if (small.Formed() != f.Formed) out << "count " << small.Formed() << " against " << f.Formed << "\n";
  if (small.Listed() != f.Best.size())
    out << "listed " << small.Listed() << " against " << f.Best.size() << "\n";
  for (std::size_t i = 0; i < small.Listed() && i < f.Best.size(); ++i) {
    std::array<char, SmallTanruFormer::MaxLetters> text{};
    const std::string spelled(text.data(), small.Spell(i, text.data()));
    LongWord described;
    small.Describe(i, described);
    if (spelled != f.Best[i].Word || small.Score(i) != f.Best[i].Score ||
        Show(described) != Show(f.Best[i])) {
      out << i << ": '" << spelled << "' " << small.Score(i) << " " << Show(described) << " against "
          << Show(f.Best[i]) << "\n";
    }
  }
  return out.str();
}

struct Tally {
  int failures = 0;
  int small = 0;    // compared with the small-tanru method
  int exact = 0;    // compared with FormAllLujvo
  int uncut = 0;    // compared with the uncut step-by-step reference
  int formed = 0;   // tanru that formed at least one lujvo
  int chained = 0;  // tanru whose best lujvo takes the y after a first CVC
  int longer = 0;   // tanru whose list holds a lujvo of more than 30 letters
  std::vector<int> sizes = std::vector<int>(7);

  void Check(bool same, const TanruRecord& tanru, const std::vector<Ranked>& expected,
             const std::vector<Ranked>& got, std::uint64_t expectedCount, std::uint64_t gotCount) {
    if (same) return;
    if (++failures <= 3) {
      ADD_FAILURE() << Show(tanru) << "expected (" << expectedCount << ")\n"
                    << Show(expected) << "long method (" << gotCount << ")\n"
                    << Show(got);
    }
  }
};

void CompareOne(const TanruRecord& tanru, LongTanruFormer& former, SmallTanruFormer& small, Tally& tally) {
  const std::vector<TanruPart> parts = PartsOf(tanru);
  const bool smallFormed = small.Form(parts);
  const LongFormation& longForm = former.Lujvo(parts);
  const std::vector<Ranked> got = Listed(longForm);
  ++tally.sizes[static_cast<std::size_t>(tanru.Count)];
  if (!got.empty()) ++tally.formed;
  for (const LongWord& w : longForm.Best) {
    if (w.Word.size() > 30) {
      ++tally.longer;
      break;
    }
  }
  if (!longForm.Best.empty() && longForm.Best[0].Parts[0].Form == FormCVC &&
      longForm.Best[0].Parts[0].Hyphen == 'y' && tanru.Count > 2) {
    ++tally.chained;
  }
  if (LongestPossible(tanru) <= 30) {
    ++tally.exact;
    TanruRecord record = tanru;
    CandidateList list;
    std::int16_t typedScore = 0;
    std::int16_t count = 0;
    FormAllLujvo(Clusters(), record, list, Text80(), typedScore, count);
    const std::vector<Ranked> expected = Listed(list);
    tally.Check(expected == got && static_cast<std::uint64_t>(count) == longForm.Formed, tanru, expected, got,
                static_cast<std::uint64_t>(count), longForm.Formed);
    ++tally.small;
    const std::string mismatch = smallFormed ? SmallAgainstLong(small, longForm) : "declined\n";
    if (!mismatch.empty() && ++tally.failures <= 3)
      ADD_FAILURE() << Show(tanru) << "small method: " << mismatch;
  } else {
    if (smallFormed && ++tally.failures <= 3)
      ADD_FAILURE() << Show(tanru) << "small method formed a cut tanru";
    ++tally.uncut;
    std::uint64_t count = 0;
    const std::vector<Ranked> expected = StepByStepUncut(tanru, DefaultListLength, count);
    tally.Check(expected == got && count == longForm.Formed, tanru, expected, got, count, longForm.Formed);
  }
}

Tally RunCases(std::uint32_t seed, int cases, bool madeUp) {
  std::mt19937 rng(seed);
  Tally tally;
  LongTanruFormer former(Clusters());
  SmallTanruFormer small(Clusters());
  for (int done = 0; done < cases && tally.failures < 3; ++done) {
    CompareOne(MakeTanru(rng, TanruSize(rng), madeUp), former, small, tally);
  }
  EXPECT_GT(tally.small, cases * 3 / 4);
  EXPECT_EQ(tally.failures, 0);
  for (int n = 1; n <= 6; ++n) EXPECT_GT(tally.sizes[static_cast<std::size_t>(n)], 0) << "no tanru of " << n;
  EXPECT_GT(tally.formed, cases / 2) << "too few tanru form a lujvo to tell anything";
  return tally;
}

// 100,000 tanru in four runs that ctest can spread over the cores.
TEST(LongTanruDifferential, ShippedDictionaryA) {
  const Tally t = RunCases(101, 25000, false);
  EXPECT_EQ(t.uncut, 0) << "every lujvo of the shipped rafsi fits in 30 letters";
  EXPECT_GT(t.chained, 0) << "no tanru met the y after a first CVC";
}
TEST(LongTanruDifferential, ShippedDictionaryB) { RunCases(102, 25000, false); }
TEST(LongTanruDifferential, MadeUpSlotsA) {
  const Tally t = RunCases(103, 25000, true);
  EXPECT_GT(t.exact, 20000);
  EXPECT_GT(t.uncut, 100) << "the odd slots should reach past 30 letters now and then";
  EXPECT_GT(t.longer, 50) << "too few lists hold a lujvo of more than 30 letters";
  EXPECT_GT(t.chained, 50);
}
TEST(LongTanruDifferential, MadeUpSlotsB) { RunCases(104, 25000, true); }

// Lists of other lengths against the uncut reference: the first k of the
// stable ranking, for k from none to more than any tanru here forms.
TEST(LongTanruDifferential, ListsOfAnyLength) {
  std::mt19937 rng(105);
  Tally tally;
  for (int done = 0; done < 4000 && tally.failures < 3; ++done) {
    const TanruRecord tanru = MakeTanru(rng, TanruSize(rng), rng() % 2 == 0);
    static constexpr std::size_t Lengths[] = {0, 1, 2, 5, 33, 100, 20000};
    const std::size_t k = Lengths[rng() % std::size(Lengths)];
    std::uint64_t count = 0;
    const std::vector<Ranked> expected = StepByStepUncut(tanru, k, count);
    const LongFormation f = FormLongLujvo(Clusters(), PartsOf(tanru), k);
    const std::vector<Ranked> got = Listed(f);
    if (got.size() > 32) ++tally.longer;
    tally.Check(expected == got && count == f.Formed, tanru, expected, got, count, f.Formed);
    // The small method takes lists of up to 32, where no word is cut.
    SmallTanruFormer small(Clusters());
    const bool takes = k <= SmallTanruFormer::MaxListed && LongestPossible(tanru) <= 30;
    if (small.Form(PartsOf(tanru), k) != takes) {
      ADD_FAILURE() << Show(tanru) << "small method for " << k << ": " << !takes;
    } else if (takes) {
      const std::string mismatch = SmallAgainstLong(small, f);
      if (!mismatch.empty() && ++tally.failures <= 3) ADD_FAILURE() << Show(tanru) << k << ": " << mismatch;
    }
  }
  EXPECT_EQ(tally.failures, 0);
  EXPECT_GT(tally.longer, 10) << "too few lists longer than 32";
}

}  // namespace
}  // namespace kv

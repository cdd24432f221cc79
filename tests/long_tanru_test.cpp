// The long-tanru method beyond what the exhaustive method can check: tanru
// of 7 to 12 parts against every choice spelled one by one, 20 and more
// parts against sampled choices, counts past 64 bits, words past 30 letters.
#include "morphology/long_tanru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "support/engine_records.h"
#include "support/shipped_lexicon.h"

namespace kv {
namespace {

const ClusterTables& Clusters() { return test::Tables(); }
const Dictionary& Shipped() { return test::ShippedLexicon().lexicon.dictionary; }

TanruPart PartOfGismu(std::string_view gismu) {
  for (const GismuEntry& e : Shipped().Entries) {
    // The dictionary holds its gismu in capitals.
    if (ToUpper(Text80(gismu)) == ToUpper(Text80(e.Gismu.view()))) {
      TanruPart part;
      for (std::size_t k = 1; k <= RafsiSlotCount; ++k) part.push_back(PartRafsi{e.Rafsi[k], e.Form[k]});
      return part;
    }
  }
  ADD_FAILURE() << "no gismu " << gismu;
  return {};
}

std::vector<TanruPart> PartsOfGismu(std::initializer_list<std::string_view> gismu) {
  std::vector<TanruPart> parts;
  for (const std::string_view g : gismu) parts.push_back(PartOfGismu(g));
  return parts;
}

// Equal scores in the odometer's order: the last part's rafsi decides first.
bool OdometerBefore(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b) {
  return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

std::vector<std::uint16_t> ChoiceOf(const LongWord& w) {
  std::vector<std::uint16_t> c;
  for (const LongWordPart& p : w.Parts) c.push_back(p.Slot);
  return c;
}

// Every choice in the odometer's order (part 1 fastest), spelled one by
// one, ranked by a stable sort.
std::vector<LongWord> EveryChoiceRanked(const std::vector<TanruPart>& parts, std::uint64_t& formed) {
  std::vector<LongWord> all;
  std::vector<std::uint16_t> choice(parts.size(), 0);
  for (;;) {
    if (std::optional<LongWord> w = SpellLujvo(Clusters(), parts, choice)) all.push_back(std::move(*w));
    std::size_t i = 0;
    while (i < parts.size() && ++choice[i] == parts[i].size()) choice[i++] = 0;
    if (i == parts.size()) break;
  }
  formed = all.size();
  std::stable_sort(all.begin(), all.end(),
                   [](const LongWord& a, const LongWord& b) { return a.Score > b.Score; });
  return all;
}

TEST(LongTanru, TheSevenPartLujvoOfTheOfficialList) {
  const std::vector<TanruPart> parts =
      PartsOfGismu({"kilto", "grake", "mitre", "mitre", "frinu", "snidu", "snidu"});
  const LongFormation f = FormLongLujvo(Clusters(), parts);
  ASSERT_FALSE(f.Best.empty());
  EXPECT_EQ(f.Best[0].Word, "ki'orgratretrefrinynidysnidu");
  // ki'o or kilt, gra or grak, tre or mitr twice, frin, nid or snid, snidu.
  EXPECT_EQ(f.Formed, 32U);
  EXPECT_EQ(f.Best.size(), 32U);
  const LongWord& best = f.Best[0];
  EXPECT_EQ(best.Terms.Length, 28);
  EXPECT_EQ(best.Terms.Hyphens, 3);
  EXPECT_EQ(best.Terms.Apostrophes, 1);
  EXPECT_EQ(best.Score, best.Terms.Score());
  const std::string rafsi[] = {"ki'o", "gra", "tre", "tre", "frin", "nid", "snidu"};
  const char hyphens[] = {'r', '\0', '\0', '\0', 'y', 'y', '\0'};
  ASSERT_EQ(best.Parts.size(), 7U);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(best.Parts[i].Rafsi.view(), rafsi[i]) << i;
    EXPECT_EQ(best.Parts[i].Hyphen, hyphens[i]) << i;
  }
}

// The y after a first CVC (tosmabru) reached through a chain of CVC rafsi
// joined by initial pairs, as long as the tanru is, and lost where the chain
// breaks.
TEST(LongTanru, TheYAfterAFirstCvcAcrossALongChain) {
  struct Case {
    std::vector<std::string> rafsi;  // one slot each; forms from their shapes below
    std::string word;
  };
  const auto form = [](const std::string& r) -> std::uint8_t {
    if (r.size() == 5) return FormCVCCV;
    return r[1] == 'a' || r[1] == 'o' ? FormCVC : FormCCV;
  };
  const Case cases[] = {
      // Every join an initial pair, ending in a CVCCV whose middle is one.
      {{"tos", "mak", "lak", "lak", "lak", "lak", "lak", "lak", "lakla"}, "tosymaklaklaklaklaklaklaklakla"},
      // The same chain reaching a CVC whose own junction takes a y (bb).
      {{"tos", "mak", "lak", "lak", "lak", "lak", "lak", "lab", "bla"}, "tosymaklaklaklaklaklaklabybla"},
      // A join that is no initial pair (kt) breaks the chain.
      {{"tos", "mak", "lak", "lak", "lak", "lak", "lak", "lak", "tasta"}, "tosmaklaklaklaklaklaklaktasta"},
      // So does a rafsi that is not a CVC.
      {{"tos", "mla", "lak", "lak", "lak", "lak", "lak", "lakla"}, "tosmlalaklaklaklaklaklakla"},
  };
  for (const Case& c : cases) {
    std::vector<TanruPart> parts;
    for (const std::string& r : c.rafsi) parts.push_back({PartRafsi{Text5(r), form(r)}});
    const LongFormation f = FormLongLujvo(Clusters(), parts);
    ASSERT_EQ(f.Best.size(), 1U) << c.word;
    EXPECT_EQ(f.Best[0].Word, c.word);
    EXPECT_EQ(f.Best[0].Score, f.Best[0].Terms.Score()) << c.word;
  }
}

// Parts of few rafsi, many of them CVC of few consonants so that chains of
// initial pairs are common, and now and then a slot that is never chosen.
TanruPart MadeUpPart(std::mt19937& rng, bool last) {
  static constexpr std::string_view Consonants = "slrtmkpbnd";
  static constexpr std::string_view Vowels = "aeiou";
  const auto c = [&] { return Consonants[rng() % Consonants.size()]; };
  const auto v = [&] { return Vowels[rng() % Vowels.size()]; };
  TanruPart part;
  for (unsigned k = 1 + rng() % 3; k > 0; --k) {
    std::string text;
    std::uint8_t form = 0;
    switch (rng() % 8) {
      case 0: text = {c(), v(), c(), c(), v()}, form = FormCVCCV; break;
      case 1: text = {c(), c(), v()}, form = FormCCV; break;
      case 2: text = {c(), v(), 'i'}, form = FormCVV; break;
      case 3: text = {c(), v(), c(), c()}, form = FormCVCC; break;
      case 4: text = "", form = FormEmpty; break;
      default: text = {c(), v(), c()}, form = FormCVC; break;
    }
    if (last && rng() % 2 == 0) text = {c(), v(), c(), c(), v()}, form = FormCVCCV;
    part.push_back(PartRafsi{Text5(text), form});
  }
  return part;
}

TEST(LongTanru, EqualsEveryChoiceSpelledOnLongTanru) {
  std::mt19937 rng(7);
  LongTanruFormer former(Clusters());
  int failures = 0;
  int compared = 0;
  for (int run = 0; run < 300 && failures < 3; ++run) {
    const std::size_t n = 7 + rng() % 6;
    std::vector<TanruPart> parts;
    for (std::size_t i = 0; i < n; ++i) parts.push_back(MadeUpPart(rng, i + 1 == n));
    std::uint64_t formed = 0;
    const std::vector<LongWord> all = EveryChoiceRanked(parts, formed);
    if (all.size() > 20000) continue;  // keeps the run short
    static constexpr std::size_t Lengths[] = {1, 3, 32, 500};
    const std::size_t k = Lengths[rng() % std::size(Lengths)];
    const LongFormation& f = former.Lujvo(parts, k);
    bool same = f.Formed == formed && f.Best.size() == std::min(k, all.size());
    for (std::size_t i = 0; same && i < f.Best.size(); ++i) {
      same = f.Best[i].Word == all[i].Word && f.Best[i].Score == all[i].Score &&
             ChoiceOf(f.Best[i]) == ChoiceOf(all[i]);
    }
    ++compared;
    if (!same && ++failures <= 3) {
      ADD_FAILURE() << "run " << run << ": " << n << " parts, " << formed << " formed; long method "
                    << f.Formed << ", first " << (f.Best.empty() ? "none" : f.Best[0].Word) << " against "
                    << (all.empty() ? "none" : all[0].Word);
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(compared, 200);
}

// Twenty and more parts of the shipped dictionary: the list is in order,
// each word is the spelling of its choice, and no sampled choice outside the
// list beats its last entry.
TEST(LongTanru, TwentyPartsAgainstSampledChoices) {
  std::mt19937 rng(20);
  LongTanruFormer former(Clusters());
  for (int run = 0; run < 10; ++run) {
    const std::size_t n = 20 + rng() % 11;
    std::vector<TanruPart> parts;
    std::uint64_t product = 1;
    for (std::size_t i = 0; i < n; ++i) {
      const GismuEntry& e = Shipped().Entries[rng() % Shipped().Entries.size()];
      TanruPart part;
      std::uint64_t valid = 0;
      for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
        part.push_back(PartRafsi{e.Rafsi[k], e.Form[k]});
        const std::uint8_t f = e.Form[k];
        const bool fits = i + 1 == n ? (f != FormCVC && f != FormCVCC && f != FormCCVC)
                                     : (f != FormCVCCV && f != FormCCVCV);
        if (SlotHoldsRafsi(e.Rafsi[k]) && fits) ++valid;
      }
      product *= valid;
      parts.push_back(part);
    }
    const LongFormation& f = former.Lujvo(parts);
    EXPECT_EQ(f.Formed, product);
    ASSERT_EQ(f.Best.size(), std::min<std::uint64_t>(32, product));
    for (std::size_t i = 0; i < f.Best.size(); ++i) {
      const std::optional<LongWord> spelled = SpellLujvo(Clusters(), parts, ChoiceOf(f.Best[i]));
      ASSERT_TRUE(spelled);
      EXPECT_EQ(spelled->Word, f.Best[i].Word);
      EXPECT_EQ(spelled->Score, f.Best[i].Score);
      if (i > 0) {
        const LongWord& before = f.Best[i - 1];
        EXPECT_TRUE(
            before.Score > f.Best[i].Score ||
            (before.Score == f.Best[i].Score && OdometerBefore(ChoiceOf(before), ChoiceOf(f.Best[i]))));
      }
    }
    const LongWord& lastListed = f.Best.back();
    for (int sample = 0; sample < 3000; ++sample) {
      std::vector<std::uint16_t> choice(n);
      for (std::size_t i = 0; i < n; ++i) choice[i] = static_cast<std::uint16_t>(rng() % parts[i].size());
      const std::optional<LongWord> w = SpellLujvo(Clusters(), parts, choice);
      if (!w) continue;
      const bool listed =
          std::any_of(f.Best.begin(), f.Best.end(), [&](const LongWord& b) { return ChoiceOf(b) == choice; });
      if (listed) continue;
      EXPECT_TRUE(w->Score < lastListed.Score ||
                  (w->Score == lastListed.Score && OdometerBefore(ChoiceOf(lastListed), choice)))
          << w->Word << " " << w->Score << " beats " << lastListed.Word << " " << lastListed.Score;
    }
  }
}

// Five rafsi in every part: 5^27 fits in 64 bits, 5^28 does not.
TEST(LongTanru, TheCountSaturatesPastSixtyFourBits) {
  const TanruPart middle = {
      {"bam", FormCVC}, {"bla", FormCCV}, {"bai", FormCVV}, {"bakn", FormCVCC}, {"blak", FormCCVC}};
  const TanruPart last = {
      {"bla", FormCCV}, {"bai", FormCVV}, {"ba'i", FormCVhV}, {"bakni", FormCVCCV}, {"blaki", FormCCVCV}};
  std::vector<TanruPart> parts(26, middle);
  parts.push_back(last);
  std::uint64_t power = 1;
  for (int i = 0; i < 27; ++i) power *= 5;
  EXPECT_EQ(FormLongLujvo(Clusters(), parts, 1).Formed, power);
  parts.insert(parts.begin(), middle);
  EXPECT_EQ(FormLongLujvo(Clusters(), parts, 1).Formed, std::numeric_limits<std::uint64_t>::max());
  parts.insert(parts.begin(), 40, middle);
  const LongFormation f = FormLongLujvo(Clusters(), parts, 3);
  EXPECT_EQ(f.Formed, std::numeric_limits<std::uint64_t>::max());
  ASSERT_EQ(f.Best.size(), 3U);
  EXPECT_EQ(f.Best[0].Parts.size(), 68U);
}

// Past 30 letters nothing is cut: the whole word, scored by its length.
TEST(LongTanru, WordsPastThirtyLettersAreWholeAndScoredByTheirLength) {
  std::vector<TanruPart> parts(7, TanruPart{{"gerk", FormCVCC}});
  parts.push_back({{"zdani", FormCCVCV}});
  const LongFormation f = FormLongLujvo(Clusters(), parts);
  ASSERT_EQ(f.Best.size(), 1U);
  EXPECT_EQ(f.Best[0].Word, "gerkygerkygerkygerkygerkygerkygerkyzdani");
  // 1000 * (32 - 40) + 100 * (5 - 7) + 10 * (7 * 2 + 3) + (7 * 1 + 2)
  EXPECT_EQ(f.Best[0].Score, -8021);
  EXPECT_EQ(f.Best[0].Terms.Score(), -8021);
}

TEST(LongTanru, NothingFormedAndNothingAsked) {
  EXPECT_EQ(FormLongLujvo(Clusters(), {}).Formed, 0U);
  // The last part has only a consonant-final rafsi; a middle one only blanks.
  const std::vector<TanruPart> noEnd = {{{"ger", FormCVC}}, {{"zdan", FormCCVC}, {"zan", FormCVC}}};
  const std::vector<TanruPart> blank = {
      {{"ger", FormCVC}}, {{"   ", FormCVC}, {"", FormEmpty}}, {{"zda", FormCCV}}};
  for (const auto& parts : {noEnd, blank}) {
    const LongFormation f = FormLongLujvo(Clusters(), parts);
    EXPECT_EQ(f.Formed, 0U);
    EXPECT_TRUE(f.Best.empty());
  }
  // A list of none still counts.
  const LongFormation none = FormLongLujvo(Clusters(), PartsOfGismu({"gerku", "zdani"}), 0);
  EXPECT_TRUE(none.Best.empty());
  EXPECT_EQ(none.Formed, FormLongLujvo(Clusters(), PartsOfGismu({"gerku", "zdani"})).Best.size());
  EXPECT_GT(none.Formed, 0U);
}

TEST(LongTanru, SpellLujvoRefusesChoicesThatAreNotValid) {
  // ger, -, ge'u, gerk, gerku; -, zda, -, zdan, zdani
  const std::vector<TanruPart> parts = PartsOfGismu({"gerku", "zdani"});
  const std::vector<std::vector<std::uint16_t>> refused = {{4, 1}, {0, 3}, {0, 0}, {0, 5}, {0}, {0, 1, 1}};
  for (const auto& choice : refused) EXPECT_FALSE(SpellLujvo(Clusters(), parts, choice)) << choice.size();
  const std::optional<LongWord> w = SpellLujvo(Clusters(), parts, std::vector<std::uint16_t>{3, 4});
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Word, "gerkyzdani");
}

}  // namespace
}  // namespace kv

#include "morphology/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "morphology/formation.h"
#include "support/construction.h"
#include "support/engine_records.h"

namespace kv {
namespace {

using test::AssembleLujvo;
using test::ChooseHyphens;
using test::Chosen;
using test::Component;
using test::InsertCandidate;
using test::NextRafsiChoice;
using test::ScoreLujvo;
using test::Tanru;

using test::Tables;

struct ScoreCase {
  const char* name;
  TanruRecord tanru;
  const char* lujvo;
  std::int16_t score;
};

TEST(ScoreLujvo, AddsUpLengthApostrophesHyphensWeightsAndVowels) {
  // 500A + 1000(32 - L) + 100(5 - H) + 10R + V, worked by hand:
  const ScoreCase cases[] = {
      // L 6, A 0, H 0, R 8+7, V 2+1: 26000 + 500 + 150 + 3.
      {"CVV + CCV", Chosen({{"sai", 3}, {"bla", 2}}), "saibla", 26653},
      // L 10, A 1, H 1, R 6+3, V 2+2: 500 + 22000 + 400 + 90 + 4.
      {"CV'V + r + CCVCV", Chosen({{"ba'i", 4}, {"zdani", 8}}), "ba'irzdani", 22994},
      // L 8, H 1, R 2+8, V 1+2: 24000 + 400 + 100 + 3.
      {"CVCC + y + CVV", Chosen({{"bank", 5}, {"bai", 3}}), "bankybai", 24503},
      // L 30, H 5, R 5*2+1, V 5*1+2: 2000 + 0 + 110 + 7.
      {"the longest lujvo",
       Chosen({{"bank", 5}, {"bank", 5}, {"bank", 5}, {"bank", 5}, {"bank", 5}, {"gerku", 7}}),
       "bankybankybankybankybankygerku", 2117},
      // L 5, R 1, V 2: 27000 + 500 + 10 + 2.
      {"one gismu", Chosen({{"gerku", 7}}), "gerku", 27512},
      // Codes outside 1..8 weigh nothing: L 6 only, 26000 + 500.
      {"unknown form codes count 0", Chosen({{"sai", 0}, {"bla", 9}}), "saibla", 26500},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord t = c.tanru;
    ChooseHyphens(Tables(), t);
    AssembleLujvo(t);
    ASSERT_EQ(t.Lujvo.str(), c.lujvo);
    ScoreLujvo(t);
    EXPECT_EQ(t.Score, c.score);
  }
}

using Ranked = std::vector<std::pair<std::string, int>>;

Ranked RankedOf(const CandidateList& list) {
  Ranked out;
  for (int i = 1; i <= list.Count; ++i)
    out.emplace_back(list.Words[static_cast<std::size_t>(i)].str(), list.Scores[static_cast<std::size_t>(i)]);
  return out;
}

void Insert(CandidateList& list, std::string_view word, std::int16_t score) {
  TanruRecord t;
  t.Lujvo = word;
  t.Score = score;
  InsertCandidate(list, t);
}

TEST(InsertCandidate, EqualScoresKeepTheOrderTheyCameIn) {
  CandidateList list;
  Insert(list, "a", 10);
  Insert(list, "b", 20);
  Insert(list, "c", 10);
  Insert(list, "d", 20);
  Insert(list, "e", 15);
  EXPECT_EQ(RankedOf(list), (Ranked{{"b", 20}, {"d", 20}, {"e", 15}, {"a", 10}, {"c", 10}}));
  EXPECT_EQ(list.Cutoff, 0);
  for (std::size_t i = 6; i <= 32; ++i) {
    EXPECT_EQ(list.Scores[i], 0);
    EXPECT_TRUE(list.Words[i].empty());
  }
}

// 32 entries scoring 100 down to 69.
CandidateList FullList() {
  CandidateList list;
  for (int s = 100; s >= 69; --s) Insert(list, "w" + std::to_string(s), static_cast<std::int16_t>(s));
  return list;
}

TEST(InsertCandidate, AFullListDropsItsLastEntryAndRaisesItsCutoff) {
  CandidateList list = FullList();
  ASSERT_EQ(list.Count, 32);
  EXPECT_EQ(list.Cutoff, 69);

  Insert(list, "new", 85);
  EXPECT_EQ(list.Count, 32);
  EXPECT_EQ(list.Words[16], "w85");
  EXPECT_EQ(list.Words[17], "new");
  EXPECT_EQ(list.Words[18], "w84");
  EXPECT_EQ(list.Words[32], "w70");  // w69 is gone
  EXPECT_EQ(list.Cutoff, 70);

  Insert(list, "top", 200);
  EXPECT_EQ(list.Words[1], "top");
  EXPECT_EQ(list.Words[32], "w71");
  EXPECT_EQ(list.Cutoff, 71);
}

TEST(InsertCandidate, AScoreWithNoPlaceLeavesTheListAlone) {
  // Callers check the cutoff first; a score no higher than entry 32 would
  // otherwise have to be stored past the end.
  CandidateList list = FullList();
  const Ranked before = RankedOf(list);
  Insert(list, "same", 69);
  Insert(list, "less", 3);
  EXPECT_EQ(RankedOf(list), before);
  EXPECT_EQ(list.Cutoff, 69);
}

struct Formed {
  Ranked ranked;
  std::int16_t count = 0;
  std::int16_t typedScore = 0;
  TanruRecord after;
  CandidateList list;
};

Formed FormAll(TanruRecord t, std::string_view typed = "", std::int16_t typedScoreBefore = 0,
               const CandidateList* start = nullptr) {
  Formed f;
  if (start != nullptr) f.list = *start;
  f.typedScore = typedScoreBefore;
  f.count = -1;
  FormAllLujvo(Tables(), t, f.list, Text80(typed), f.typedScore, f.count);
  f.ranked = RankedOf(f.list);
  f.after = t;
  return f;
}

TEST(FormAllLujvo, RanksEveryLujvoWithTiesInTheOrderFormed) {
  // blabai and blasai score 26653 alike (L 6, R 7+8, V 1+2); blagerku
  // 24583 (L 8, R 7+1, V 1+2).
  struct Case {
    const char* name;
    TanruRecord tanru;
    Ranked ranked;
  };
  const Case cases[] = {
      {"bai first",
       Tanru({Component({{"bla", 2}}), Component({{"bai", 3}, {"sai", 3}, {"gerku", 7}})}),
       {{"blabai", 26653}, {"blasai", 26653}, {"blagerku", 24583}}},
      {"sai first",
       Tanru({Component({{"bla", 2}}), Component({{"gerku", 7}, {"sai", 3}, {"bai", 3}})}),
       {{"blasai", 26653}, {"blabai", 26653}, {"blagerku", 24583}}},
      {"the same text twice is kept twice",
       Tanru({Component({{"bla", 2}}), Component({{"bai", 3}, {"bai", 3}})}),
       {{"blabai", 26653}, {"blabai", 26653}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Formed f = FormAll(c.tanru);
    EXPECT_EQ(f.ranked, c.ranked);
    EXPECT_EQ(f.count, static_cast<std::int16_t>(c.ranked.size()));
    EXPECT_EQ(f.list.Cutoff, 0);
    EXPECT_EQ(f.list.Scores[4], 0);
    EXPECT_TRUE(f.list.Words[4].empty());
  }
}

TEST(FormAllLujvo, LeavesTheRecordAtTheLastLujvoFormed) {
  const Formed f =
      FormAll(Tanru({Component({{"bla", 2}}), Component({{"bai", 3}, {"sai", 3}, {"gerku", 7}})}));
  EXPECT_EQ(f.after.Lujvo, "blagerku");
  EXPECT_EQ(f.after.Score, 24583);
  bool exhausted = false;
  TanruRecord t = f.after;
  NextRafsiChoice(t, exhausted);
  EXPECT_TRUE(exhausted);
}

TEST(FormAllLujvo, FindsTheTypedWordIgnoringCaseOnly) {
  const TanruRecord t = Tanru({Component({{"bla", 2}}), Component({{"bai", 3}, {"sai", 3}})});
  struct Case {
    const char* typed;
    std::int16_t before;
    std::int16_t after;
  };
  const Case cases[] = {
      {"blasai", 0, 26653}, {"BlaSAI", 0, 26653},
      {"blaysai", -7, -7},  // a hyphen letter more: not formed, the caller's value stays
      {"blasai ", 5, 5},    // not trimmed here
      {"", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(FormAll(t, c.typed, c.before).typedScore, c.after);
  }
  // Of several equal texts the last formed gives the score: bai as CVV
  // (26653), then as CCV (L 6, R 7+7, V 1+1: 26642).
  const TanruRecord twice = Tanru({Component({{"bla", 2}}), Component({{"bai", 3}, {"bai", 2}})});
  EXPECT_EQ(FormAll(twice, "BLABAI").typedScore, 26642);
}

TEST(FormAllLujvo, CountsEveryChoiceButKeepsTheBestThirtyTwo) {
  // Non-final components offer CVC, CCV, CVV and CVCC (4 each); the last
  // offers CCV, CVV and the gismu (3): 4 * 4 * 3 = 48 choices.
  const TanruComponent c = Component({{"bab", 1}, {"bla", 2}, {"bai", 3}, {"bank", 5}, {"banku", 7}});
  const Formed f = FormAll(Tanru({c, c, c}));
  EXPECT_EQ(f.count, 48);
  EXPECT_EQ(f.list.Count, 32);
  for (int i = 1; i < 32; ++i)
    EXPECT_GE(f.list.Scores[static_cast<std::size_t>(i)], f.list.Scores[static_cast<std::size_t>(i + 1)]);
  EXPECT_EQ(f.list.Cutoff, f.list.Scores[32]);
  EXPECT_GT(f.list.Cutoff, 0);
  // Worked by hand: every rafsi begins with b, so bab (bb) and bank take y
  // and a first bai takes r; the nine-letter lujvo without a hyphen start
  // with bla and go on with bla or bai.  The heaviest, bla bai bai (R
  // 7+8+8, V 1+2+2), scores 23000 + 500 + 230 + 5 = 23735; blabaibla and
  // blablabai tie at 23724 and come in the order formed, the last
  // component turning slowest: bla (slot 2) before bai (slot 3).
  EXPECT_EQ(Ranked(f.ranked.begin(), f.ranked.begin() + 3),
            (Ranked{{"blabaibai", 23735}, {"blabaibla", 23724}, {"blablabai", 23724}}));
}

TEST(FormAllLujvo, AFullListLetsInOnlyWhatBeatsItsLastEntry) {
  // One lujvo, saibla, scoring 26653, against a list full of higher scores
  // whose last entry scores exactly that, or one less.
  const TanruRecord t = Tanru({Component({{"sai", 3}}), Component({{"bla", 2}})});
  for (int last : {26653, 26652}) {
    SCOPED_TRACE(last);
    CandidateList full;
    for (int i = 1; i <= 32; ++i)
      Insert(full, "w" + std::to_string(i), static_cast<std::int16_t>(last + 32 - i));
    ASSERT_EQ(full.Cutoff, last);
    const Formed f = FormAll(t, "", 0, &full);
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(f.list.Count, 32);
    if (last == 26653) {
      EXPECT_EQ(f.ranked, RankedOf(full));
    } else {
      EXPECT_EQ(f.list.Words[32], "saibla");
      EXPECT_EQ(f.list.Words[31], "w31");
      EXPECT_EQ(f.list.Cutoff, 26653);
    }
  }
}

TEST(FormAllLujvo, ATanruWithNoValidChoiceFormsNothing) {
  TanruRecord t = Tanru({Component({{"bla", 2}}), Component({{"ger", 1}, {"gerk", 5}})});
  CandidateList list;
  std::int16_t typed = 9;
  std::int16_t count = -1;
  FormAllLujvo(Tables(), t, list, Text80("blager"), typed, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(typed, 9);
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(list.Cutoff, 0);
  EXPECT_TRUE(list.Words[1].empty());
}

}  // namespace
}  // namespace kv

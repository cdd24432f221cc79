#include "modes/lujvo_drill.h"

#include <gtest/gtest.h>

#include <string>

#include "modes/modes.h"
#include "modes/random_tanru.h"
#include "support/mode_harness.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::ModeHarness;
namespace draw = test::draw;

// ZEAL + PLAN, worked out by hand.  ZEAL offers zab (CVC), zba (CCV),
// za'a (CV'V), zau (CVV); PLAN offers pli (CCV), lau (CVV), pi'a (CV'V).
// Score = 500A + 1000(32 - L) + 100(5 - H) + 10R + V.  The junction b+p
// is forbidden (zab takes "y" before pli and pi'a), b+l is not; a first
// CVV or CV'V takes "r" unless a CCV follows it.  In the order formed
// (ZEAL's slot fastest):
//   1 zabypli 25522   2 zbapli 26642    3 za'apli 26133   4 zaupli 26653
//   5 zablau 26633    6 zbalau 26653    7 za'arlau 25044  8 zaurlau 25564
//   9 zabypi'a 25013 10 zbapi'a 26133  11 za'arpi'a 24524 12 zaurpi'a 25044
// Ranked, ties in the order formed:
//   zaupli 26653, zbalau 26653, zbapli 26642, zablau 26633, za'apli 26133,
//   zbapi'a 26133, zaurlau 25564, zabypli 25522, za'arlau 25044,
//   zaurpi'a 25044, zabypi'a 25013, za'arpi'a 24524.
const char* const ZealPlanRows[] = {
    // rows 11 to 20: places 1-10 at column 1, 11-12 at column 41
    "zaupli=26653                            zabypi'a=25013",
    "zbalau=26653                            za'arpi'a=24524",
    "zbapli=26642",
    "zablau=26633",
    "za'apli=26133",
    "zbapi'a=26133",
    "zaurlau=25564",
    "zabypli=25522",
    "za'arlau=25044",
    "zaurpi'a=25044",
};

// BIG + DOG: bra (CCV) or bard (CVCC, always "y") before ge'u (CV'V) or
// gerku (CVCCV): brage'u 26133, bragerku 24583, bardyge'u 23983,
// bardygerku 22433.  Only four, so the fifth place scores 0.

// One turn on the tanru of the given draws with message number n,
// answered, and ended with "*" at the pause.
void PlayOneTurn(ModeHarness& h, std::initializer_list<int> tanruDraws, const std::string& answer, int n) {
  h.ChooseMenu('1');
  h.Draw(tanruDraws);
  h.Draw({n - 1});
  h.keys.Type(answer).Enter().Type('*');
  RunLujvoDrill(h.mode);
  EXPECT_EQ(h.random.Pending(), 0u);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_TRUE(h.state.control.QuitRequested);
}

class LujvoDrillTest : public ::testing::Test {
 protected:
  LujvoDrillTest() { h.ChooseMenu('1'); }
  ModeHarness h;
};

TEST_F(LujvoDrillTest, ScreenOfAGoodAnswer) {
  PlayOneTurn(h, {draw::TwoComponents, draw::Zeal, draw::Plan}, "zaupli", 1);
  EXPECT_EQ(h.Row(1), "                 LUJVO DRILL");
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(3), "For this tanru:");
  EXPECT_EQ(h.Row(4), "ZEAL + PLAN");
  EXPECT_EQ(h.Row(5), "Enter the best lujvo: zaupli");
  EXPECT_EQ(h.Rows(6, 7), "\n");
  EXPECT_EQ(h.Row(8), "\x02 Congratulations - you picked the high scorer! \x02");
  EXPECT_EQ(h.Row(9), "");
  EXPECT_EQ(h.Row(10), "*************** Possibilities: 12 ****************");
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(11 + i);
    EXPECT_EQ(h.Row(11 + i), ZealPlanRows[i]);
  }
  EXPECT_EQ(h.Rows(21, 22), "\n");
  EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
  // The answer field is 30 cells from column 23, in the forms' cyan.
  EXPECT_EQ(h.console.Cell(23, 5).attribute & 0x0F, 3);
  EXPECT_EQ(h.state.work.TypedWordScore, 26653);
}

TEST(LujvoDrillVerdictTest, EveryVerdictAndItsMessage) {
  struct Case {
    const char* why;
    std::initializer_list<int> tanru;
    std::string answer;
    int n;
    std::string message;
  };
  const std::initializer_list<int> zealPlan = {draw::TwoComponents, draw::Zeal, draw::Plan};
  const std::initializer_list<int> bigDog = {draw::TwoComponents, draw::Big, draw::Dog};
  const Case cases[] = {
      {"the best", zealPlan, "zaupli", 3, "\x02 Correct - you picked the high scorer! \x02"},
      {"the best in other letter case, with blanks after it", zealPlan, "ZauPLI  ", 5,
       "\x02 Absolutely perfect answer! \x02"},
      {"a tie with the best, listed second", zealPlan, "zbalau", 10,
       "\x02\x02\x02 uicai do zbasu le raijvo \x02\x02\x02"},
      {"third", zealPlan, "zbapli", 6, "\x01 In the top 5 words! The high scorer was zaupli \x01"},
      {"sixth, but tied with the fifth", zealPlan, "zbapi'a", 7,
       "\x01 You made the top 5 words! The high scorer was zaupli \x01"},
      {"seventh", zealPlan, "zaurlau", 9, "\x0E Not in the top 5. \x0E"},
      {"the last of twelve", zealPlan, "za'arpi'a", 7, "\x0E Valid, but you can do better. \x0E"},
      {"a missing hyphen", zealPlan, "zabpli", 1, "- No, no, no! Not even a possibility. -"},
      {"a lujvo of another tanru", zealPlan, "brage'u", 6, "- No.  Review the rafsi & rules. -"},
      {"an empty answer", zealPlan, "", 2, "- Not valid for this tanru. -"},
      {"a star is only a wrong answer here", zealPlan, "*", 9, "- Sorry. -"},
      {"fewer than five formed: the last is still top five", bigDog, "bardygerku", 1,
       "\x01 Good; you're in the top 5.  The high scorer was brage'u \x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ModeHarness run;
    PlayOneTurn(run, c.tanru, c.answer, c.n);
    EXPECT_EQ(run.Row(8), c.message);
    // The listing shows the full ranking whatever the verdict.
    EXPECT_EQ(run.Row(10).substr(0, 31), "*************** Possibilities: ");
    EXPECT_EQ(run.Row(22), "");
    EXPECT_EQ(run.Row(23), "Hit any key to continue, * to end");
  }
}

TEST_F(LujvoDrillTest, TanruThatFormsNoLujvoIsDrawnAgainUnseen) {
  // NONE + ZEAL cannot form a lujvo; the drill draws again at once.
  h.Draw({draw::TwoComponents, draw::None, draw::Zeal});
  PlayOneTurn(h, {draw::TwoComponents, draw::Zeal, draw::Plan}, "zbapli", 4);
  EXPECT_EQ(h.Row(4), "ZEAL + PLAN");
  EXPECT_EQ(h.Row(8), "\x01 Good; you're in the top 5.  The high scorer was zaupli \x01");
  EXPECT_EQ(h.random.requested, (std::vector<int>{100, 8, 8, 100, 8, 8, 10}));
  EXPECT_FALSE(h.state.error.ErrorFlag);
}

TEST_F(LujvoDrillTest, TanruOfTwoRowsKeepsThePromptBelowIt) {
  // Five times NORTH AMERICAN: four keywords fill 65 columns and the fifth
  // would pass 80, so it goes on row 5 and the prompt moves to row 6.
  // bem (CVC), be'o (CV'V) or bemr (CVCC) four times, then be'o or bemro:
  // 3 * 3 * 3 * 3 * 2 = 162 lujvo.
  PlayOneTurn(h,
              {draw::FiveComponents, draw::NorthAmerican, draw::NorthAmerican, draw::NorthAmerican,
               draw::NorthAmerican, draw::NorthAmerican},
              "bemro", 8);
  EXPECT_EQ(h.Row(4), "NORTH AMERICAN + NORTH AMERICAN + NORTH AMERICAN + NORTH AMERICAN");
  EXPECT_EQ(h.Row(5), " + NORTH AMERICAN");
  EXPECT_EQ(h.Row(6), "Enter the best lujvo: bemro");
  EXPECT_EQ(h.Row(7), "");
  EXPECT_EQ(h.Row(8), "- Incorrect. -");
  EXPECT_EQ(h.Row(10), "*************** Possibilities: 162 ****************");
}

TEST_F(LujvoDrillTest, ExtendedKeyAtThePauseLeavesItsCodeForTheNextAnswer) {
  h.Draw({draw::TwoComponents, draw::Zeal, draw::Plan, 0});
  h.Draw({draw::TwoComponents, draw::Big, draw::Dog, 0});
  // Right arrow at the pause: its NUL continues, its code 'M' is typed
  // into the next answer, ahead of "brage'u".
  h.keys.Type("zaupli").Enter().Press(scan::Right).Type("brage'u").Enter().Type('*');
  RunLujvoDrill(h.mode);
  EXPECT_EQ(h.Row(4), "BIG + DOG");
  EXPECT_EQ(h.Row(5), "Enter the best lujvo: Mbrage'u");
  EXPECT_EQ(h.Row(8), "- No, no, no! Not even a possibility. -");
  EXPECT_TRUE(h.state.control.QuitRequested);
  EXPECT_EQ(h.keys.Pending(), 0u);
}

TEST_F(LujvoDrillTest, GivesUpOnADictionaryThatCannotFormALujvo) {
  ModeHarness onlyNone(test::MakeDictionary(
      {test::MakeEntry("NONE", "", {{"   ", 0}, {"   ", 0}, {"", 0}, {"    ", 0}, {"     ", 0}})}));
  onlyNone.ChooseMenu('1');
  for (int i = 0; i < MaxFruitlessDraws; ++i) onlyNone.Draw({draw::TwoComponents, 0, 0});
  onlyNone.keys.Type('x');
  RunLujvoDrill(onlyNone.mode);
  EXPECT_EQ(onlyNone.random.Pending(), 0u);
  EXPECT_EQ(onlyNone.random.requested.size(), 3u * MaxFruitlessDraws);
  EXPECT_EQ(onlyNone.Row(1), "                 LUJVO DRILL");
  EXPECT_EQ(onlyNone.Row(3), "None of 500 tanru drawn in a row can form a lujvo, so the drill ends here.");
  EXPECT_EQ(onlyNone.Row(23), "Hit any key to return to the menu");
  EXPECT_TRUE(onlyNone.state.control.QuitRequested);
  EXPECT_EQ(onlyNone.keys.Pending(), 0u);
}

TEST_F(LujvoDrillTest, EmptyDictionaryEndsTheDrillWithoutDrawing) {
  ModeHarness empty{Dictionary{}};
  empty.ChooseMenu('1');
  empty.keys.Type(' ');
  RunLujvoDrill(empty.mode);
  EXPECT_TRUE(empty.random.requested.empty());
  EXPECT_EQ(empty.Row(3), "The dictionary holds no gismu, so there is no tanru to ask about.");
  EXPECT_EQ(empty.Row(23), "Hit any key to return to the menu");
  EXPECT_EQ(empty.keys.Pending(), 0u);
}

}  // namespace
}  // namespace kv

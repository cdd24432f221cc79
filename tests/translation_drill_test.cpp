#include "modes/translation_drill.h"

#include <gtest/gtest.h>

#include <string>

#include "modes/modes.h"
#include "support/mode_harness.h"

namespace kv {
namespace {

using test::ModeHarness;
namespace draw = test::draw;

// ZEAL + PLAN ties at the top between zaupli (formed 4th) and zbalau
// (formed 6th), both 26653 (worked out by hand in lujvo_drill_test.cpp):
// the one formed first is the one asked.
const std::initializer_list<int> ZealPlan = {draw::TwoComponents, draw::Zeal, draw::Plan};

// One turn with message number n; the panes typed as keys (Tab between
// panes), then "*" at the pause.
void PlayOneTurn(ModeHarness& h, std::initializer_list<int> tanru, const std::string& panes, int n) {
  h.ChooseMenu('2');
  h.Draw(tanru);
  h.Draw({n - 1});
  h.keys.Type(panes).Enter().Type('*');
  RunTranslationDrill(h.mode);
  EXPECT_EQ(h.random.Pending(), 0u);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_TRUE(h.state.control.QuitRequested);
}

const std::string Prompt = "Enter English keywords for lujvo.  Use TABs between items.  Use \"*\" to exit.";

TEST(TranslationDrillTest, ScreenOfARightTranslation) {
  ModeHarness h;
  PlayOneTurn(h, ZealPlan, "zeal\tplan", 4);
  EXPECT_EQ(h.Row(1), "              TRANSLATION DRILL");
  EXPECT_EQ(h.Row(2), "zaupli");
  EXPECT_EQ(h.Row(3), Prompt);
  EXPECT_EQ(h.Rows(4, 9), "\n\n\n\n\n");
  EXPECT_EQ(h.Row(10), "zeal" + std::string(16, ' ') + " + plan" + std::string(16, ' ') + " + " +
                           std::string(20, ' ') + " +");
  EXPECT_EQ(h.Row(11), std::string(20, ' ') + " + " + std::string(20, ' ') + " +");
  EXPECT_EQ(h.Row(14), "\x02 Very good! \x02");
  EXPECT_EQ(h.Rows(15, 22), "\n\n\n\n\n\n\n");
  EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
  EXPECT_TRUE(h.state.editor.AccentsEnabled);
}

TEST(TranslationDrillTest, ScreenOfAWrongTranslationShowsTheKeywords) {
  ModeHarness h;
  // Accents are on from the first keyword screen: e and "/" make 0x82.
  PlayOneTurn(h, ZealPlan, "plan\tze/al", 5);
  EXPECT_EQ(h.Row(10).substr(0, 27), "plan" + std::string(16, ' ') +
                                         " + z\x82"
                                         "al");
  EXPECT_EQ(h.Row(14), "- Not correct -");
  EXPECT_EQ(h.Rows(15, 16), "\n");
  EXPECT_EQ(h.Row(17), "English:");
  EXPECT_EQ(h.Row(18), "ZEAL + PLAN");
  EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
}

TEST(TranslationDrillTest, PanesAreComparedByPositionInCapitalsWithoutTrailingBlanks) {
  struct Case {
    const char* why;
    std::string panes;
    bool right;
  };
  const Case cases[] = {
      {"small letters", "zeal\tplan", true},
      {"blanks after a keyword", "ZEAL   \tPlan ", true},
      {"a blank before a keyword", " zeal\tplan", false},
      {"the second keyword in pane 3", "zeal\t\tplan", false},
      {"an extra keyword in pane 6", "zeal\tplan\t\t\t\tdog", false},
      {"only blanks in a pane past the tanru", "zeal\tplan\t\t   ", true},
      {"one keyword missing", "zeal", false},
      {"an accented letter is another letter", "ze/al\tplan", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ModeHarness h;
    PlayOneTurn(h, ZealPlan, c.panes, 2);
    EXPECT_EQ(h.Row(14), c.right ? "\x02 Correct! \x02" : "- Not valid for this lujvo. -");
    EXPECT_EQ(h.Row(17), c.right ? "" : "English:");
    EXPECT_EQ(h.Row(18), c.right ? "" : "ZEAL + PLAN");
  }
}

TEST(TranslationDrillTest, StarInTheFirstPaneEndsAtOnce) {
  ModeHarness h;
  h.ChooseMenu('2');
  h.Draw(ZealPlan);
  h.Draw({0});  // the message number is drawn before the star is seen
  h.keys.Type("*\tzeal").Enter();
  RunTranslationDrill(h.mode);
  EXPECT_TRUE(h.state.control.QuitRequested);
  EXPECT_EQ(h.Row(14), "");
  EXPECT_EQ(h.Row(23), "");
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_EQ(h.random.Pending(), 0u);
}

TEST(TranslationDrillTest, TanruThatFormsNoLujvoIsDrawnAgainAndTurnsGoOn) {
  ModeHarness h;
  h.ChooseMenu('2');
  // PLAN + NONE forms nothing; then BIG + DOG (best brage'u, by hand in
  // lujvo_drill_test.cpp) answered right; then ZEAL + PLAN answered wrong.
  h.Draw({draw::TwoComponents, draw::Plan, draw::None});
  h.Draw({draw::TwoComponents, draw::Big, draw::Dog, 6});
  h.Draw({draw::ThreeComponents, draw::Zeal, draw::Plan, draw::Dog, 7});
  h.keys.Type("big\tdog").Enter().Type(' ');
  h.keys.Type("zeal\tplan").Enter().Type('*');
  RunTranslationDrill(h.mode);
  // ZEAL + PLAN + DOG: a first zau or za'a would take "r" in a tanru of
  // three, so the best is zba + lau + ge'u, 10 letters, one CV'V, no
  // hyphen: 500 + 22000 + 500 + 10(7 + 8 + 6) + (1 + 2 + 2) = 23215, ahead
  // of zbaplige'u 23204 and zablauge'u 23195.
  EXPECT_EQ(h.Row(2), "zbalauge'u");
  EXPECT_EQ(h.state.work.candidates.Scores[1], 23215);
  EXPECT_EQ(h.state.work.candidates.Words[2], "zbaplige'u");
  EXPECT_EQ(h.state.work.candidates.Scores[2], 23204);
  EXPECT_EQ(h.Row(10).substr(0, 9), "zeal     ");
  EXPECT_EQ(h.Row(14), "- Incorrect. -");
  EXPECT_EQ(h.Row(18), "ZEAL + PLAN + DOG");
  EXPECT_EQ(h.random.Pending(), 0u);
  EXPECT_EQ(h.keys.Pending(), 0u);
}

TEST(TranslationDrillTest, EmptyDictionaryEndsTheDrillWithoutDrawing) {
  ModeHarness h{Dictionary{}};
  h.ChooseMenu('2');
  h.keys.Type('*');
  RunTranslationDrill(h.mode);
  EXPECT_TRUE(h.random.requested.empty());
  EXPECT_EQ(h.Row(1), "              TRANSLATION DRILL");
  EXPECT_EQ(h.Row(3), "The dictionary holds no gismu, so there is no tanru to ask about.");
  EXPECT_TRUE(h.state.control.QuitRequested);
}

}  // namespace
}  // namespace kv

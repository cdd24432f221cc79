#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/modes.h"
#include "support/mode_harness.h"

namespace kv {
namespace {

using test::ModeHarness;

const std::string Prompt = "Enter English keywords.  Use TABs between items.  Use \"*\" to exit.";

// MORE + CLASS, worked out by hand: MORE offers zma (CCV), mau (CVV), zmad
// (CCVC, always "y"), CLASS offers kle (CCV), lei (CVV), klesi (CCVCV) at
// the end; a first CVV takes "r" unless a CCV follows.  Formed in the
// order zmakle, maukle, zmadykle, zmalei, maurlei, zmadylei, zmaklesi,
// maurklesi, zmadyklesi; ranked (ties in that order):
const char* const MoreClassRows[] = {
    // rows 6 to 14, column 1 (32 places: the first 16 are on the left)
    "maukle=26653",   "zmalei=26653",   "zmakle=26642",    "maurlei=25564",    "zmaklesi=24603",
    "zmadylei=24523", "zmadykle=24512", "maurklesi=23514", "zmadyklesi=22473",
};

// The panes as typed (Tab between them), then "*" at the pause.
void PlayOneTurn(ModeHarness& h, const std::string& panes) {
  h.ChooseMenu('3');
  h.keys.Type(panes).Enter().Type('*');
  RunMachineGenerate(h.mode);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_TRUE(h.state.control.QuitRequested);
  EXPECT_TRUE(h.random.requested.empty());
}

TEST(MachineGenerateModeTest, ScreenOfAGoodTanru) {
  ModeHarness h;
  PlayOneTurn(h, "more\tclass");
  EXPECT_EQ(h.Row(1), Prompt);
  EXPECT_EQ(h.Row(2), "more" + std::string(16, ' ') + " + class" + std::string(15, ' ') + " + " +
                          std::string(20, ' ') + " +");
  EXPECT_EQ(h.Row(3), std::string(20, ' ') + " + " + std::string(20, ' ') + " +");
  EXPECT_EQ(h.Row(4), "");
  EXPECT_EQ(h.Row(5), "*************** Possibilities: 9 ****************");
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(6 + i);
    EXPECT_EQ(h.Row(6 + i), MoreClassRows[i]);
  }
  EXPECT_EQ(h.Rows(15, 22), "\n\n\n\n\n\n\n");
  EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
  EXPECT_TRUE(h.state.editor.AccentsEnabled);
}

TEST(MachineGenerateModeTest, EmptyPanesAreSkippedNotCounted) {
  ModeHarness h;
  // Panes 2 and 6 only, in small and capital letters.
  PlayOneTurn(h, "\tMore\t\t\t\tclass");
  EXPECT_EQ(h.Row(5), "*************** Possibilities: 9 ****************");
  EXPECT_EQ(h.Row(6), "maukle=26653");
  EXPECT_EQ(h.state.work.tanru.Count, 2);
}

TEST(MachineGenerateModeTest, MoreThan32FormedListsThe32Best) {
  ModeHarness h;
  // MORE + MORE + MORE + CLASS: three choices each, 81 lujvo.  The best
  // is zma + mau + mau + lei (a first mau would need "r"): 12 letters,
  // 20000 + 500 + 10(7 + 8 + 8 + 8) + (1 + 2 + 2 + 2) = 20817.  Next, 20806
  // each, swap one mau or lei for the CCV; in the order formed (the last
  // component slowest): zmamaumaukle, zmamauzmalei, zmazmamaulei.
  PlayOneTurn(h, "more\tmore\tmore\tclass");
  EXPECT_EQ(h.Row(5), "*************** Possibilities: 81 ****************");
  EXPECT_EQ(h.Row(6).substr(0, 19), "zmamaumaulei=20817 ");
  EXPECT_EQ(h.Row(7).substr(0, 19), "zmamaumaukle=20806 ");
  EXPECT_EQ(h.Row(8).substr(0, 19), "zmamauzmalei=20806 ");
  EXPECT_EQ(h.Row(9).substr(0, 19), "zmazmamaulei=20806 ");
  // Every one of the 32 places is filled, in descending order of score.
  std::vector<int> scores;
  for (int column : {1, 41}) {
    for (int row = 6; row <= 21; ++row) {
      const std::string text = h.Row(row).substr(static_cast<std::size_t>(column - 1), 40);
      const std::size_t eq = text.find('=');
      ASSERT_NE(eq, std::string::npos) << "row " << row << " column " << column;
      scores.push_back(std::stoi(text.substr(eq + 1)));
    }
  }
  ASSERT_EQ(scores.size(), 32u);
  for (std::size_t i = 1; i < scores.size(); ++i) EXPECT_GE(scores[i - 1], scores[i]) << i;
  EXPECT_EQ(h.Row(22), "");
}

TEST(MachineGenerateModeTest, TanruThatFormsNothingShowsAnEmptyListing) {
  ModeHarness h;
  PlayOneTurn(h, "big\tnone");
  EXPECT_EQ(h.Row(5), "*************** Possibilities: 0 ****************");
  EXPECT_EQ(h.Row(6), "");
  EXPECT_EQ(h.Row(4), "");
}

TEST(MachineGenerateModeTest, EachErrorStandsBelowThePaneWhereEditingEnded) {
  const std::string seps3 = std::string(20, ' ') + " + " + std::string(20, ' ') + " +";
  struct Case {
    const char* why;
    std::string panes;
    int row;
    std::string text;  // the row's start: the error over the separators it reaches
  };
  const Case cases[] = {
      {"nothing typed: written over the second pane row", "", 3, "No words entered    " + seps3.substr(20)},
      {"one keyword", "dog", 3, "A lujvo must be made of more than one gismu" + seps3.substr(43)},
      {"the first miss is named", "dog\tcat\tbird", 3, "Cannot find \"CAT\" in the dictionary"},
      {"ended in pane 4: the row below the panes", "big\t\t\tcat", 4,
       "Cannot find \"CAT\" in the dictionary"},
      {"a star outside pane 1 is a keyword", "dog\t*", 3, "Cannot find \"*\" in the dictionary"},
      {"blanks after a keyword stay", "dog \tbig", 3, "Cannot find \"DOG \" in the dictionary"},
      {"a pane of blanks is a keyword", "dog\t  ", 3, "Cannot find \"  \" in the dictionary"},
      // Accents are on from the first keyword screen; capitals leave the
      // accented letter (0x82) as it is.
      {"an accent typed with its marker", "cafe/\tdog", 3, "Cannot find \"CAF\x82\" in the dictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ModeHarness h;
    PlayOneTurn(h, c.panes);
    EXPECT_EQ(h.Row(c.row).substr(0, c.text.size()), c.text);
    EXPECT_EQ(h.Row(5), "");  // no listing
    EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
  }
}

TEST(MachineGenerateModeTest, EachTurnNamesItsOwnFirstMiss) {
  ModeHarness h;
  h.ChooseMenu('3');
  h.keys.Type("dog\tcat").Enter().Type(' ');
  h.keys.Type("big\tbird").Enter().Type('*');
  RunMachineGenerate(h.mode);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_EQ(h.Row(3).substr(0, 36), "Cannot find \"BIRD\" in the dictionary");
}

TEST(MachineGenerateModeTest, StarInPaneOneEndsAtOnceAndErrorsDoNotOutliveTheirTurn) {
  ModeHarness h;
  h.ChooseMenu('3');
  h.keys.Type("dog").Enter().Type(' ');          // error, then another turn
  h.keys.Type("more\tclass").Enter().Type('x');  // a good turn, then another
  h.keys.Type("*\tmore\tclass").Enter();         // out, nothing looked up
  RunMachineGenerate(h.mode);
  EXPECT_TRUE(h.state.control.QuitRequested);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_EQ(h.state.work.tanru.Count, 0);
  EXPECT_FALSE(h.state.error.ErrorFlag);
  EXPECT_EQ(h.Row(2).substr(0, 1), "*");
  EXPECT_EQ(h.Row(5), "");  // the screen was cleared for the last turn
  EXPECT_EQ(h.Row(23), "");
}

}  // namespace
}  // namespace kv

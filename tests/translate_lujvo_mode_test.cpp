/*
 * Plays whole turns of the lujvo translation screen with keys queued beforehand and then reads the
 * rows it left. A typed word is split into rafsi, checked against the form the rules would build,
 * and looked up; the screen shows either the rafsi with their English keywords or a single error.
 * A turn ends at the pause on row 23, where "*" leaves the mode and another key starts the next
 * turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "modes/modes.h"
#include "support/mode_harness.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::ModeHarness;

// The lujvo as typed, then "*" at the pause.
void PlayOneTurn(ModeHarness& h, const std::string& typed) {
  h.ChooseMenu('4');
  // All keys must be queued before the mode runs, because it returns only once a star ends it. The
  // word needs Enter, while the pause takes a single key. No key left over shows that the mode
  // read exactly what the turn calls for.
  h.keys.Type(typed).Enter().Type('*');
  RunTranslateLujvo(h.mode);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_TRUE(h.state.control.QuitRequested);
}

TEST(TranslateLujvoModeTest, ScreenOfAGoodLujvo) {
  ModeHarness h;
  PlayOneTurn(h, "maukle");
  EXPECT_EQ(h.Row(1), "        TRANSLATE LUJVO TO ENGLISH KEYWORDS");
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(3), "Enter the lojban lujvo to be translated (* to end):");
  EXPECT_EQ(h.Row(4), "");
  EXPECT_EQ(h.Row(5), "maukle");
  EXPECT_EQ(h.Row(6), "");
  EXPECT_EQ(h.Row(7), "Rafsi:");
  EXPECT_EQ(h.Row(8), " mau kle");
  EXPECT_EQ(h.Row(9), "");
  EXPECT_EQ(h.Row(10), "English:");
  EXPECT_EQ(h.Row(11), "MORE + CLASS");
  // Rows 12 to 22 are eleven rows joined by ten line ends, so ten line ends and nothing else mean
  // that all of them are empty.
  EXPECT_EQ(h.Rows(12, 22), std::string(10, '\n'));
  EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
}

TEST(TranslateLujvoModeTest, GoodLujvoOfManyShapes) {
  struct Case {
    std::string typed;
    std::string rafsi;
    std::string english;
  };
  // One keyword can be reached through several rafsi: zmad and mau both give MORE, and klesi, kle
  // and lei all give CLASS.
  const Case cases[] = {
      {"zmadyklesi", " zmad klesi", "MORE + CLASS"},
      {"maurlei", " mau lei", "MORE + CLASS"},
      {"brage'u", " bra ge'u", "BIG + DOG"},
      {"gerku", " gerku", "DOG"},
      {"maukle   ", " mau kle", "MORE + CLASS"},  // trailing blanks are dropped
      // Exactly six rafsi pass the split.
      {"zmaklezmaklezmakle", " zma kle zma kle zma kle", "MORE + CLASS + MORE + CLASS + MORE + CLASS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ModeHarness h;
    PlayOneTurn(h, c.typed);
    EXPECT_EQ(h.Row(7), "Rafsi:");
    EXPECT_EQ(h.Row(8), c.rafsi);
    EXPECT_EQ(h.Row(11), c.english);
  }
}

TEST(TranslateLujvoModeTest, OnlyTheFirstErrorIsShownOnRow7) {
  struct Case {
    const char* why;
    std::string typed;
    std::string error;
  };
  // The errors come from successive steps. "zmakliea" fails in the split: zma leaves "kliea", five
  // letters that are no gismu. "maurkle" splits, but mau and kle join without the r, as "maukle"
  // shows, so the form is wrong. "zmaxle" passes both steps and fails only in the lookup.
  const Case cases[] = {
      {"ends in a consonant", "maukles", "Bad lujvo.  Can't end with a consonant."},
      {"Enter alone is no way out", "", "Cannot break into rafsi; less than 3 letters left"},
      {"seven rafsi", "zmaklezmaklezmaklezma", "Too many rafsi; maximum is 6"},
      {"five letters left that are no gismu", "zmakliea",
       "Cannot break into rafsi; not gismu in final position"},
      {"no rafsi shape", "aaaa", "Cannot break into rafsi; invalid form"},
      {"a hyphen the rules do not put there", "maurkle", "Invalid form for lujvo"},
      {"a missing hyphen", "zmadkle", "Cannot break into rafsi; invalid form"},
      {"splits and rebuilds, but a rafsi is unknown", "zmaxle", "Cannot find \"xle\" in the dictionary"},
      {"capitals rebuild, but the lookup compares exactly", "MAUKLE",
       "Cannot find \"MAU\" in the dictionary"},
      // " ma" is taken as a CCV rafsi, and "ukle" fits no shape.
      {"a leading blank is part of the word", " maukle", "Cannot break into rafsi; invalid form"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ModeHarness h;
    PlayOneTurn(h, c.typed);
    EXPECT_EQ(h.Row(5), c.typed);
    EXPECT_EQ(h.Row(7), c.error);
    EXPECT_EQ(h.Rows(8, 22), std::string(14, '\n'));
    EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
  }
}

TEST(TranslateLujvoModeTest, AnErrorDoesNotOutliveItsTurn) {
  ModeHarness h;
  h.ChooseMenu('4');
  // The blank is the key at the pause; not being a star, it starts a second turn in the same run.
  h.keys.Type("maurkle").Enter().Type(' ');
  h.keys.Type("brage'u").Enter().Type('*');
  RunTranslateLujvo(h.mode);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_EQ(h.Row(5), "brage'u");
  EXPECT_EQ(h.Row(7), "Rafsi:");
  EXPECT_EQ(h.Row(8), " bra ge'u");
  EXPECT_EQ(h.Row(11), "BIG + DOG");
}

TEST(TranslateLujvoModeTest, StarAsTheAnswerEndsAtOnce) {
  ModeHarness h;
  h.ChooseMenu('4');
  // No key is queued for a pause, because the star given as the answer must end the mode before
  // row 23 is written.
  h.keys.Type("* ").Enter();  // blanks after the star are dropped first
  RunTranslateLujvo(h.mode);
  EXPECT_TRUE(h.state.control.QuitRequested);
  EXPECT_FALSE(h.state.error.ErrorFlag);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_EQ(h.Row(5), "*");
  EXPECT_EQ(h.Rows(6, 25), std::string(19, '\n'));
}

TEST(TranslateLujvoModeTest, AccentsTurnedOnByAKeywordScreenStayOnHere) {
  ModeHarness h;
  // Both modes run on the same harness state, so the accents that the first one turns on are still
  // on when the second reads "e/" and makes it 0x82.
  h.ChooseMenu('3');
  h.keys.Type('*').Enter();
  RunMachineGenerate(h.mode);
  h.state.control.QuitRequested = false;  // as the menu does before the next choice
  h.ChooseMenu('4');
  h.keys.Type("maukle/").Enter().Type('*');
  RunTranslateLujvo(h.mode);
  EXPECT_EQ(h.keys.Pending(), 0u);
  EXPECT_EQ(h.Row(5), "maukl\x82");
}

TEST(TranslateLujvoModeTest, PauseKeyOfTwoBytesFeedsItsCodeToTheNextLujvo) {
  ModeHarness h;
  h.ChooseMenu('4');
  // Down arrow at the pause: its code 'P' becomes the first letter typed.
  h.keys.Type("brage'u").Enter().Press(scan::Down).Type("ge'u").Enter().Type('*');
  RunTranslateLujvo(h.mode);
  // The pause takes only the first byte of the arrow key, so 'P' is left for the next word.
  // "Pge'u" is five characters long with its apostrophe, so it is tried as a gismu and gets that
  // error.
  EXPECT_EQ(h.Row(5), "Pge'u");
  EXPECT_EQ(h.Row(7), "Cannot break into rafsi; not gismu in final position");
  EXPECT_EQ(h.keys.Pending(), 0u);
}

}  // namespace
}  // namespace kv

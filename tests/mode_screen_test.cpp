/*
 * Checks what the modes put on the screen by drawing on the harness's console and reading the rows
 * back as text. Each test gets a fresh harness, but within a test the cursor, forms and control
 * state carry over from call to call, so loops clear or reset them before each case. Rows and
 * columns count from 1, and a blank row reads as an empty string. The checks go from the input
 * panes and their separators through the decomposed lujvo and the candidate listing to the pause
 * that asks whether to go on.
 */
#include "modes/mode_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "modes/mode_turns.h"
#include "support/mode_harness.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::ModeHarness;

class ModeScreenTest : public ::testing::Test {
 protected:
  // An empty dictionary is enough, since these tests fill their records by hand and look no word
  // up.
  ModeScreenTest() : h(Dictionary{}) {}

  // Components are numbered from 1: Count is raised before it is used as the index, so the first
  // keyword lands in Components[1] and Count ends as the number of keywords.
  TanruRecord WithKeywords(std::initializer_list<std::string_view> keywords) {
    TanruRecord t;
    for (std::string_view k : keywords) t.Components[++t.Count].Keyword = k;
    return t;
  }

  // Has to stay declared before console, because members are initialised in the order of
  // declaration and that reference is bound to a part of h.
  ModeHarness h;
  Console& console = h.console;
};

TEST_F(ModeScreenTest, KeywordPanesLieInTwoRowsOfThreeFromInputTopRow) {
  for (const std::int16_t top : {std::int16_t{2}, std::int16_t{10}}) {
    SCOPED_TRACE(top);
    // Leaves text in a pane so that the reset has something to clear; the check for empty text
    // below would otherwise pass on an untouched form.
    h.state.forms.KeywordForm.fields[2].text = "left over";
    ResetModeForms(h.state.forms, top);
    const InputForm& f = h.state.forms.KeywordForm;
    ASSERT_EQ(f.fieldCount, 6);
    // The expected values are indexed from 0 and the form's fields from 1, hence i - 1 in the
    // loop. The columns step by 23: a pane of 20 and the 3 characters of " + ", giving 1, 24 and
    // 47.
    const int rows[] = {top, top, top, top + 1, top + 1, top + 1};
    const int columns[] = {1, 24, 47, 1, 24, 47};
    for (int i = 1; i <= 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(f.fields[i].row, rows[i - 1]);
      EXPECT_EQ(f.fields[i].column, columns[i - 1]);
      EXPECT_EQ(f.fields[i].width, 20);
      EXPECT_EQ(f.fields[i].attribute, 3);
      EXPECT_TRUE(f.fields[i].editable);
      EXPECT_TRUE(f.fields[i].text.empty());
    }
    for (const InputForm* form : {&h.state.forms.KeywordForm, &h.state.forms.AnswerLineForm}) {
      EXPECT_TRUE(form->stayInField);
      EXPECT_FALSE(form->clearScreen);
      EXPECT_EQ(form->screenAttribute, 3);
      EXPECT_EQ(form->startField, 0);
      EXPECT_EQ(form->exitKeyCount, 0);
      EXPECT_EQ(form->tabOrder[1], 0);
    }
    EXPECT_EQ(h.state.forms.AnswerLineForm.fieldCount, 1);
    EXPECT_EQ(h.state.forms.AnswerLineForm.fields[1].attribute, 3);
  }
}

// Each separator fills the three columns between a pane and the next, 21 to 23 after the first.
// The one after pane three ends the upper row, and pane six has none. The rows above and below
// must stay untouched.
TEST_F(ModeScreenTest, PaneSeparatorsFollowPanesOneToFive) {
  DrawPaneSeparators(console, 10);
  EXPECT_EQ(h.Row(10),
            std::string(20, ' ') + " + " + std::string(20, ' ') + " + " + std::string(20, ' ') + " +");
  EXPECT_EQ(h.Row(11), std::string(20, ' ') + " + " + std::string(20, ' ') + " +");
  EXPECT_EQ(h.Row(9), "");
  EXPECT_EQ(h.Row(12), "");
}

TEST_F(ModeScreenTest, RafsiAndEnglishLinesOfADecomposedLujvo) {
  TanruRecord t = WithKeywords({"MORE", "CLASS"});
  t.Components[1].Rafsi[1] = "mau";
  t.Components[2].Rafsi[1] = "kle";
  // Both lines are written from wherever the cursor stands, one after the other, so this start
  // decides the rows read back. The cursor must end at the left edge of row 12, ready for the next
  // output.
  console.GotoXY(1, 7);
  ShowRafsiLine(console, t);
  ShowEnglishLine(console, t);
  EXPECT_EQ(h.Rows(7, 12), "Rafsi:\n mau kle\n\nEnglish:\nMORE + CLASS\n");
  EXPECT_EQ(console.WhereY(), 12);
  EXPECT_EQ(console.WhereX(), 1);
}

// A keyword that would pass column 80 moves down together with the " + " before it, so the new row
// starts with the separator and the old one ends in a keyword.
TEST_F(ModeScreenTest, EnglishLineBreaksBeforeColumn80) {
  const std::string k20a(20, 'A'), k20b(20, 'B'), k20c(20, 'C'), k11(11, 'D'), k12(12, 'E');
  struct Case {
    const char* why;
    TanruRecord tanru;
    std::string rows;  // rows 4 to 7
  };
  const Case cases[] = {
      {"one component: its keyword alone", WithKeywords({"DOG"}), "DOG\n\n\n"},
      // 20 + 3 + 20 + 3 + 20 + 3 + 11 = 80: still one line, ending in the
      // last column; the next line must follow on the very next row.
      {"a line of exactly 80 characters", WithKeywords({k20a, k20b, k20c, k11, "DOG"}),
       k20a + " + " + k20b + " + " + k20c + " + " + k11 + "\n + DOG\n\n"},
      // 20 + 3 + 20 + 3 + 20 + 3 + 12 = 81: the fourth keyword breaks.
      {"one character too many", WithKeywords({k20a, k20b, k20c, k12, "DOG"}),
       k20a + " + " + k20b + " + " + k20c + "\n + " + k12 + " + DOG\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Also brings the cursor back to the top, which puts the heading on row 3 in each case;
    // without it the rows would drift down from case to case.
    console.ClearScreen();
    ShowEnglishLine(console, c.tanru);
    EXPECT_EQ(h.Rows(1, 3), "\n\nEnglish:");
    EXPECT_EQ(h.Rows(4, 7), c.rows);
  }
}

// Writing into column 80 already carries the cursor to the next row, so a full line needs no line
// break of its own; adding one would leave a blank row. The second write starts at column 41 and
// its 40 characters end in column 80 too, so the cursor's position counts and not only the length
// of the text.
TEST_F(ModeScreenTest, LineEndingInColumn80DoesNotSkipARow) {
  console.GotoXY(1, 8);
  WriteScreenLine(console, std::string(80, 'x'));
  EXPECT_EQ(console.WhereY(), 9);
  EXPECT_EQ(console.WhereX(), 1);
  console.GotoXY(41, 9);
  WriteScreenLine(console, std::string(40, 'y'));
  EXPECT_EQ(console.WhereY(), 10);
  WriteScreenLine(console, "short");
  EXPECT_EQ(console.WhereY(), 11);
  // An empty line still moves down one row.
  WriteScreenLine(console, "");
  EXPECT_EQ(console.WhereY(), 12);
  EXPECT_EQ(h.Row(8), std::string(80, 'x'));
  EXPECT_EQ(h.Row(9), std::string(40, ' ') + std::string(40, 'y'));
}

// Fills words and scores from index 1, with scores falling by one: a first score of 1000 gives
// w1=999, w2=998 and so on. The count must not exceed what the list holds.
CandidateList Listing(int count, std::int16_t firstScore) {
  CandidateList list;
  list.Count = static_cast<std::int16_t>(count);
  for (int g = 1; g <= count; ++g) {
    list.Words[g] = "w" + std::to_string(g);
    list.Scores[g] = static_cast<std::int16_t>(firstScore - g);
  }
  return list;
}

// The columns are split by the number of places, not of candidates: the left one takes half of
// maxShown rounded down, so 20 places put w11 at the top of the right column even when only 12
// words exist. The right column starts at column 41, which is the 7 characters of "w1=999 " and 33
// blanks.
TEST_F(ModeScreenTest, ListingFillsTheLeftColumnFirstAndLeavesMissingPlacesBlank) {
  struct Case {
    const char* why;
    int listTopRow, maxShown, count;
    // Shown in the heading and independent of the list: 1234 may be formed while 32 are kept.
    std::int16_t formed;
    // (row, text) pairs that must stand on the screen.
    std::vector<std::pair<int, std::string>> rows;
  };
  const std::string pad39(39, ' ');
  const Case cases[] = {
      {"drill: 20 places, 12 candidates",
       10,
       20,
       12,
       12,
       {{10, "*************** Possibilities: 12 ****************"},
        {11, "w1=999 " + std::string(33, ' ') + "w11=989"},
        {12, "w2=998 " + std::string(33, ' ') + "w12=988"},
        {13, "w3=997"},
        {20, "w10=990"},
        {21, ""}}},
      {"generator: 32 places, all full, far more formed",
       5,
       32,
       32,
       1234,
       {{5, "*************** Possibilities: 1234 ****************"},
        {6, "w1=999 " + std::string(33, ' ') + "w17=983"},
        {21, "w16=984" + std::string(33, ' ') + "w32=968"},
        {22, ""}}},
      {"an odd number of places gives the right column the extra one",
       2,
       5,
       5,
       5,
       {{3, "w1=999 " + std::string(33, ' ') + "w3=997"},
        {4, "w2=998 " + std::string(33, ' ') + "w4=996"},
        {5, std::string(40, ' ') + "w5=995"},
        {6, ""}}},
      {"nothing formed", 5, 32, 0, 0, {{5, "*************** Possibilities: 0 ****************"}, {6, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    console.ClearScreen();
    ShowPossibilities(console, Listing(c.count, 1000), c.formed, c.listTopRow, c.maxShown);
    for (const auto& [row, text] : c.rows) {
      SCOPED_TRACE(row);
      EXPECT_EQ(h.Row(row), text);
    }
  }
}

TEST_F(ModeScreenTest, ListingWritesNegativeScoresWithTheirSign) {
  CandidateList list = Listing(2, 0);
  // The lowest 16-bit value, whose positive counterpart does not fit in 16 bits, so a sign written
  // by negating the score in that type would go wrong.
  list.Scores[2] = -32768;
  ShowPossibilities(console, list, 2, 10, 20);
  EXPECT_EQ(h.Row(11), "w1=-1");
  EXPECT_EQ(h.Row(12), "w2=-32768");
}

// Only the first word of the list is written, without its score, and the cursor moves to the start
// of the next row.
TEST_F(ModeScreenTest, BestLujvoStandsAloneOnListTopRow) {
  CandidateList list = Listing(3, 1000);
  ShowBestLujvo(console, list, 2);
  EXPECT_EQ(h.Row(2), "w1");
  EXPECT_EQ(h.Row(3), "");
  EXPECT_EQ(console.WhereY(), 3);
  EXPECT_EQ(console.WhereX(), 1);
}

TEST_F(ModeScreenTest, PauseReadsOneByteAndOnlyAStarEnds) {
  struct Case {
    const char* why;
    // A std::string because it carries its length: an extended key begins with a NUL byte, where a
    // C string would end.
    std::string keys;
    bool quit;
    char lastKey;
    std::size_t left;
  };
  const Case cases[] = {
      {"star", "*", true, '*', 0},
      {"any other key", " ", false, ' ', 0},
      {"Enter", "\r", false, '\r', 0},
      // PgDn: NUL then 'Q'; the 'Q' waits for the mode's next input.
      {"an extended key counts once; its code stays pending",
       std::string{'\0', static_cast<char>(scan::PgDn)}, false, '\0', 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The control state outlives the case, so the quit set by the star would otherwise still stand
    // for the next key.
    h.state.control.QuitRequested = false;
    console.ClearScreen();
    h.keys.Type(c.keys);
    AskContinueOrEnd(h.console, h.keys, h.state.control);
    EXPECT_EQ(h.Row(23), "Hit any key to continue, * to end");
    EXPECT_EQ(h.state.control.QuitRequested, c.quit);
    EXPECT_EQ(h.state.control.LastKey, c.lastKey);
    EXPECT_EQ(h.keys.Pending(), c.left);
    if (c.left > 0) {
      // Takes the byte left over, which proves that it is the key's code and empties the queue for
      // any case that follows.
      EXPECT_EQ(h.keys.ReadKey(), scan::PgDn);
    }
  }
}

}  // namespace
}  // namespace kv

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "app/startup.h"
#include "base/version.h"
#include "morphology/lookups.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "support/memory_console.h"
#include "support/memory_text_file.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

std::string Padded(std::string_view text) {
  std::string row(text);
  row.resize(ScreenColumns, ' ');
  return row;
}

// What the user saw when the program asked for a key.
struct Sight {
  std::vector<std::string> rows;  // rows 1..25 as RowBytes, rows[0] is row 1
  int column = 0;
  int row = 0;
  std::uint8_t attribute = 0;        // the console's current attribute
  std::uint8_t cornerAttribute = 0;  // the attribute of the cell at column 4, row 1
  bool errorFlag = false;
  std::string errorText;
  bool quitRequested = false;
  std::int16_t layout[4] = {};  // InputTopRow, AnswerRow, ListTopRow, ListMaxShown
};

// Keys from a script; before handing each one out it notes the screen and
// the program's state.
class WatchingKeyboard : public Keyboard {
 public:
  explicit WatchingKeyboard(const MemoryConsole& screen) : screen_(screen) {}
  ScriptedKeyboard script;
  const ProgramState* state = nullptr;
  std::vector<Sight> sights;

  std::uint8_t ReadKey() override {
    Sight s;
    for (int r = 1; r <= ScreenRows; ++r) s.rows.push_back(screen_.RowBytes(r));
    s.column = screen_.WhereX();
    s.row = screen_.WhereY();
    s.attribute = screen_.TextAttr();
    s.cornerAttribute = screen_.Cell(4, 1).attribute;
    if (state != nullptr) {
      s.errorFlag = state->error.ErrorFlag;
      s.errorText = state->error.ErrorText.str();
      s.quitRequested = state->control.QuitRequested;
      s.layout[0] = state->layout.InputTopRow;
      s.layout[1] = state->layout.AnswerRow;
      s.layout[2] = state->layout.ListTopRow;
      s.layout[3] = state->layout.ListMaxShown;
    }
    sights.push_back(s);
    return script.ReadKey();
  }

 private:
  const MemoryConsole& screen_;
};

// Notes the modes set and the screen just before each change of mode,
// which is how the program's exit steps show.
class WatchedConsole : public MemoryConsole {
 public:
  using MemoryConsole::MemoryConsole;
  void SetTextMode(std::int16_t mode) override {
    std::vector<std::string> rows;
    for (int r = 1; r <= ScreenRows; ++r) rows.push_back(RowBytes(r));
    beforeModeChange.push_back(rows);
    modesSet.push_back(mode);
    MemoryConsole::SetTextMode(mode);
  }
  std::vector<std::int16_t> modesSet;
  std::vector<std::vector<std::string>> beforeModeChange;
};

std::string CommittedDictionary(const char* file = KV_DATA_DIR "/gismu/RAFDATA.ENG") {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A program on the in-memory platform; the console starts in mode 7 with a
// blue background so that the exit steps and the colour can be told apart.
struct ProgramRun {
  explicit ProgramRun(std::string dictionaryBytes = CommittedDictionary(), MemoryTextFile* failing = nullptr)
      : console(0x17),
        keyboard(console),
        clock(4242),
        file(std::move(dictionaryBytes)),
        state(Platform{console, keyboard, clock, random, pause, failing != nullptr ? *failing : file}) {
    console.SetTextMode(7);
    console.modesSet.clear();
    console.beforeModeChange.clear();
    keyboard.state = &state;
  }

  // Runs the program; a fatal end is returned as its message.
  std::string Start() {
    try {
      status = RunProgram(state);
    } catch (const ProgramExit& exit) {
      status = exit.status;
      ended = true;
      return exit.message;
    }
    return {};
  }

  WatchedConsole console;
  WatchingKeyboard keyboard;
  test::FixedClock clock;
  MersenneRandom random;
  test::RecordingPause pause;
  MemoryTextFile file;
  ProgramState state;
  int status = -1;
  bool ended = false;
};

const std::vector<std::string> MenuRows = {
    "                 LUJVO MENU                           ",
    "",
    " 1 - Recall:  Drill on Creating Lujvo                 ",
    " 2 - Translate:  Drill on Translating Lujvo           ",
    " 3 - Machine-Generate Lujvo from your input           ",
    " 4 - Translate Lujvo: Enter lujvo to get English translation",
    "",
    " Q - Quit                                             ",
};

void ExpectMenu(const Sight& s, const std::string& echo, const std::string& row19) {
  for (std::size_t i = 0; i < MenuRows.size(); ++i) {
    SCOPED_TRACE("menu row " + std::to_string(i + 1));
    EXPECT_EQ(s.rows[i], Padded(MenuRows[i]));
  }
  for (int r = 9; r <= ScreenRows; ++r) {
    if (r == 18 || r == 19) continue;
    EXPECT_EQ(s.rows[r - 1], Padded("")) << "row " << r;
  }
  EXPECT_EQ(s.rows[17], Padded("Enter your choice: " + echo));
  EXPECT_EQ(s.rows[18], Padded(row19));
  EXPECT_EQ(s.column, 20);
  EXPECT_EQ(s.row, 18);
}

TEST(TitleScreen, HasItsTwentyOneRowsInTheFrame) {
  ProgramRun run;
  run.keyboard.script.Type("xQ");
  run.Start();
  ASSERT_GE(run.keyboard.sights.size(), 1u);
  const Sight& title = run.keyboard.sights[0];
  const std::string border = "   " + std::string(68, '*');
  for (int r : {1, 4, 19}) EXPECT_EQ(title.rows[r - 1], Padded(border)) << "row " << r;
  EXPECT_EQ(title.rows[1], Padded("            KORVANTELIX : MAKING AND RESOLVING COMPOUND BRIVLA         "));
  EXPECT_EQ(title.rows[19], Padded(""));
  EXPECT_EQ(title.rows[20], Padded("                         Hit any key to continue"));
  for (int r = 22; r <= ScreenRows; ++r) EXPECT_EQ(title.rows[r - 1], Padded("")) << "row " << r;
  EXPECT_EQ(title.column, 1);
  EXPECT_EQ(title.row, 22);

  // The version line: centred in 71 columns, unframed.
  const std::string version = title.rows[2];
  EXPECT_NE(version.find(std::string("Version ") + std::string(ProgramVersion)), std::string::npos)
      << version;
  const auto first = version.find_first_not_of(' ');
  const auto last = version.find_last_not_of(' ');
  const int left = static_cast<int>(first);
  const int right = 70 - static_cast<int>(last);
  EXPECT_LE(std::abs(left - right), 1) << version;
  EXPECT_NE(version[0], '*');

  // Rows 5 to 18: framed, 71 wide, three notices of 3, 3 and 6 rows.
  std::string notices;
  for (int r = 5; r <= 18; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const std::string& row = title.rows[r - 1];
    EXPECT_EQ(row.substr(0, 4), "   *");
    EXPECT_EQ(row[70], '*');
    EXPECT_EQ(row.substr(71), std::string(9, ' '));
    const std::string inside = row.substr(4, 66);
    const bool blank = inside == std::string(66, ' ');
    EXPECT_EQ(blank, r == 8 || r == 12);
    notices += inside + "\n";
  }
  EXPECT_NE(notices.find("lojban"), std::string::npos);
  EXPECT_NE(notices.find(std::string("version ") + std::string(ProgramVersion)), std::string::npos);
  EXPECT_NE(notices.find("public-domain"), std::string::npos);
  EXPECT_NE(notices.find("Lojban word lists"), std::string::npos);
}

// The notice counts what the default dictionary holds, as the program loads it.
TEST(TitleScreen, CountsTheGismuAndCmavoOfTheDefaultDictionary) {
  ProgramRun run(CommittedDictionary(KV_DATA_DIR "/RAFDATA.ENG"));
  run.keyboard.script.Type("xQ");
  run.Start();
  ASSERT_GE(run.keyboard.sights.size(), 1u);
  std::string notices;
  for (int r = 5; r <= 18; ++r) {
    const std::string inside = run.keyboard.sights[0].rows[r - 1].substr(4, 66);
    notices += inside.substr(0, inside.find_last_not_of(' ') + 1) + " ";
  }
  int gismu = 0;
  int cmavo = 0;
  const Dictionary& loaded = run.state.lexicon.dictionary;
  for (int i = 1; i <= loaded.Count(); ++i) (loaded.Entry(i).Gismu.size() == 5 ? gismu : cmavo) += 1;
  EXPECT_EQ(gismu, 1342);
  EXPECT_EQ(cmavo, 93);
  const std::string counted =
      "holds " + std::to_string(gismu) + " gismu and the " + std::to_string(cmavo) + " cmavo that have rafsi";
  EXPECT_NE(notices.find(counted), std::string::npos) << notices;
}

TEST(TitleScreen, TheProgramWritesInCyanOnTheStartBackground) {
  ProgramRun run;  // starts white on blue (0x17)
  run.keyboard.script.Type("xQ");
  run.Start();
  ASSERT_EQ(run.keyboard.sights.size(), 2u);
  for (const Sight& s : run.keyboard.sights) {
    EXPECT_EQ(s.attribute, 0x13);
    EXPECT_EQ(s.cornerAttribute, 0x13);
  }
  EXPECT_EQ(run.state.menu.SavedTextMode, 7);
  EXPECT_EQ(run.console.TextAttr(), 0x17);  // the exit steps restored the start colours
}

TEST(StartUp, SeedsTheRandomSourceOnceFromTheClock) {
  ProgramRun run;
  test::ScriptedRandom scripted;
  ProgramState state(Platform{run.console, run.keyboard, run.clock, scripted, run.pause, run.file});
  run.keyboard.script.Type("xQ");
  EXPECT_EQ(RunProgram(state), 0);
  EXPECT_EQ(scripted.seeds, std::vector<std::uint32_t>{4242});
  EXPECT_EQ(state.lexicon.dictionary.Count(), 1342);
  EXPECT_GT(EntryOfRafsi(state.lexicon.rafsiIndex, state.lexicon.dictionary, "ger"),
            0);                                                      // the rafsi lookup was built
  EXPECT_FALSE(state.lexicon.clusters.PermissibleInitials.empty());  // the cluster tables' step ran
  // The values the first turns read before any turn has set them.
  EXPECT_TRUE(state.work.TypedWord.empty());
  EXPECT_EQ(state.work.TypedWordScore, 0);
  EXPECT_EQ(TanruLineReserve, 3);
}

TEST(MainMenu, ShowsItsRowsWithTheirTrailingBlanks) {
  ProgramRun run;
  run.keyboard.script.Type("xQ");
  run.Start();
  ASSERT_EQ(run.keyboard.sights.size(), 2u);
  ExpectMenu(run.keyboard.sights[1], "", "");
}

TEST(MainMenu, QuitsOnEitherQWithTheExitSteps) {
  for (const char* keys : {"xQ", "xq", "\rQ"}) {
    SCOPED_TRACE(keys);
    ProgramRun run;
    run.keyboard.script.Type(keys);
    EXPECT_EQ(run.Start(), "");
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.state.menu.MenuChoice, keys[1]);
    EXPECT_EQ(run.state.control.LastKey, keys[0]);
    // Back in the saved mode: the screen cleared, the start colours back.
    EXPECT_EQ(run.console.modesSet, std::vector<std::int16_t>{7});
    EXPECT_EQ(run.console.beforeModeChange[0][17], Padded(std::string("Enter your choice: ") + keys[1]));
    EXPECT_EQ(run.console.TextMode(), 7);
    for (int r = 1; r <= ScreenRows; ++r) EXPECT_EQ(run.console.RowText(r), "");
    EXPECT_EQ(run.console.Cell(1, 1).attribute, 0x17);
    EXPECT_EQ(run.keyboard.script.Pending(), 0u);
  }
}

TEST(MainMenu, RefusesEveryOtherKeyAndAsksAgain) {
  for (const char* key : {"7", "0", "5", "x", "R", " ", "\x1b", "\xa4"}) {
    SCOPED_TRACE(std::string("key ") + key);
    ProgramRun run;
    run.keyboard.script.Type("x").Type(key).Type("Q");
    run.Start();
    ASSERT_EQ(run.keyboard.sights.size(), 3u);
    ExpectMenu(run.keyboard.sights[2], key, "Invalid choice.  Try again.");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(MainMenu, TheNextEchoOverwritesTheLastAndTheMessageStays) {
  ProgramRun run;
  run.keyboard.script.Type("x7ab").Type("q");
  run.Start();
  ASSERT_EQ(run.keyboard.sights.size(), 5u);
  ExpectMenu(run.keyboard.sights[1], "", "");
  ExpectMenu(run.keyboard.sights[4], "b", "Invalid choice.  Try again.");
}

TEST(MainMenu, AnExtendedKeyIsTwoPresses) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> keys;
    char lastKey;
    std::size_t reads;
  } cases[] = {
      // PgDn's code is "Q": its NUL is refused and its second byte quits.
      {"PgDn at the menu", {'x', 0, scan::PgDn}, 'x', 3},
      // At the title screen the NUL is the key; the menu takes the code.
      {"PgDn at the title screen", {0, scan::PgDn}, 0, 2},
      {"F1 at the title screen", {0, scan::F1, 'q'}, 0, 3},
      {"Alt-Q at the menu", {'x', 0, scan::AltQ, 'Q'}, 'x', 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    for (std::uint8_t k : c.keys) run.keyboard.script.Type(static_cast<char>(k));
    run.Start();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.state.control.LastKey, c.lastKey);
    ASSERT_EQ(run.keyboard.sights.size(), c.reads);
    EXPECT_EQ(run.keyboard.script.Pending(), 0u);
    if (c.keys[0] != 0) {
      // The refused NUL was echoed as a NUL byte in column 20.
      ExpectMenu(run.keyboard.sights[2], std::string(1, '\0'), "Invalid choice.  Try again.");
    }
  }
  {
    SCOPED_TRACE("F1's code ';' is refused on its own");
    ProgramRun run;
    run.keyboard.script.Type(std::string("\0;q", 3));
    run.Start();
    ExpectMenu(run.keyboard.sights[2], ";", "Invalid choice.  Try again.");
  }
}

TEST(StartUp, AMissingDictionaryEndsWithTheFileErrorAfterThePause) {
  MemoryTextFile missing = MemoryTextFile::Failing(2);
  ProgramRun run("", &missing);
  run.keyboard.script.Type("x");
  EXPECT_EQ(run.Start(), "File error 2. File not found");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.status, FailedStartStatus);
  EXPECT_EQ(missing.OpenedName(), "RAFDATA.ENG");
  EXPECT_EQ(run.console.RowText(1), "Wait.  Initializing data.");
  EXPECT_EQ(run.console.RowText(2), "");
  EXPECT_EQ(run.console.RowText(3), "File error 2. File not found");
  EXPECT_EQ(run.console.RowText(4), "");
  EXPECT_EQ(run.console.WhereY(), 5);
  EXPECT_EQ(run.pause.pauses, std::vector<int>{3000});
  // No exit steps: the message stays on the screen in the program's colour.
  EXPECT_TRUE(run.console.modesSet.empty());
  EXPECT_EQ(run.console.Cell(1, 3).attribute, 0x13);
  EXPECT_EQ(run.keyboard.sights.size(), 1u);  // the menu never asked
}

TEST(StartUp, AFullRafsiIndexWritesItsMessageAndTakesTheExitSteps) {
  // 1000 gismu of five rafsi each: more than the index's 4600.
  std::string bytes;
  for (int i = 0; i < 1000; ++i)
    bytes += "gaaaa aaa1bbb2cccc3dddd5eeeee7k" + std::to_string(1000 + i) + "\r\n";
  ProgramRun run(bytes);
  run.keyboard.script.Type("x");
  EXPECT_EQ(run.Start(), "Too many rafsi for table - contact programmer.");
  EXPECT_EQ(run.status, FailedStartStatus);
  ASSERT_EQ(run.console.modesSet, std::vector<std::int16_t>{7});
  const auto& before = run.console.beforeModeChange[0];
  EXPECT_EQ(before[0], Padded("Wait.  Initializing data."));
  EXPECT_EQ(before[1], Padded("Too many rafsi for table - contact programmer."));
  EXPECT_EQ(run.console.RowText(2), "");
  EXPECT_TRUE(run.pause.pauses.empty());
  EXPECT_EQ(run.keyboard.sights.size(), 1u);  // no menu
}

// Keys that take each mode to its end at once, or through one turn.
struct ModeVisit {
  char choice;
  const char* leave;        // keys typed in the mode
  const char* firstScreen;  // a text of the mode's first screen
};

const ModeVisit Visits[] = {
    {'1', "\r*", "For this tanru:"},
    {'2', "*\r", "Enter English keywords for lujvo."},
    {'3', "*\r", "Enter English keywords.  Use TABs between items."},
    {'4', "*\r", "TRANSLATE LUJVO TO ENGLISH KEYWORDS"},
};

// The row of a sight that holds text, 0 for none.
int RowHolding(const Sight& s, const std::string& text) {
  for (int r = 1; r <= ScreenRows; ++r) {
    if (s.rows[r - 1].find(text) != std::string::npos) return r;
  }
  return 0;
}

TEST(MainMenu, EachChoiceStoresItsLayoutRunsItsModeAndComesBack) {
  const struct {
    const char* keys;
    std::vector<std::vector<std::int16_t>> layouts;  // as each mode started
  } cases[] = {
      {"1", {{0, 6, 10, 20}}},
      {"2", {{10, 0, 2, 1}}},
      {"3", {{2, 0, 5, 32}}},
      {"4", {{0, 0, 0, 0}}},  // nothing stored
      {"3124", {{2, 0, 5, 32}, {2, 6, 10, 20}, {10, 6, 2, 1}, {10, 6, 2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("choices ") + c.keys);
    ProgramRun run;
    run.keyboard.script.Type("x");
    std::vector<std::size_t> firstReads;  // the mode's first key read, for each choice
    std::vector<const ModeVisit*> visits;
    std::size_t reads = 1;
    for (const char* k = c.keys; *k != '\0'; ++k) {
      const ModeVisit* v = &Visits[*k - '1'];
      run.keyboard.script.Type(*k).Type(v->leave);
      visits.push_back(v);
      firstReads.push_back(reads + 1);
      reads += 1 + std::string_view(v->leave).size();
    }
    run.keyboard.script.Type("Q");
    run.Start();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.keyboard.script.Pending(), 0u);
    ASSERT_EQ(run.keyboard.sights.size(), reads + 1);
    for (std::size_t i = 0; i < visits.size(); ++i) {
      SCOPED_TRACE(std::string("mode ") + visits[i]->choice);
      const Sight& inMode = run.keyboard.sights[firstReads[i]];
      EXPECT_NE(RowHolding(inMode, visits[i]->firstScreen), 0) << "the mode's screen did not show";
      EXPECT_EQ(std::vector<std::int16_t>(inMode.layout, inMode.layout + 4), c.layouts[i]);
      // After the mode: the menu drawn afresh with the state cleared.
      const Sight& back = run.keyboard.sights[i + 1 < visits.size() ? firstReads[i + 1] - 1 : reads];
      ExpectMenu(back, "", "");
      EXPECT_FALSE(back.errorFlag);
      EXPECT_EQ(back.errorText, "");
      EXPECT_FALSE(back.quitRequested);
    }
  }
}

TEST(MainMenu, ClearsAnErrorThatAModeLeftBehind) {
  ProgramRun run;
  // An unknown keyword in machine-generate mode raises the error; * at the pause leaves.
  run.keyboard.script.Type("x3").Type("qqqqq\tzzzzz\r").Type("*").Type("Q");
  run.Start();
  ASSERT_EQ(run.keyboard.sights.size(), 16u);  // title, menu, 12 keys in the panes, pause, menu
  const Sight& atPause = run.keyboard.sights[14];
  EXPECT_TRUE(atPause.errorFlag);
  EXPECT_NE(atPause.errorText, "");
  EXPECT_NE(RowHolding(atPause, "Hit any key to continue, * to end"), 0);
  const Sight& back = run.keyboard.sights[15];
  ExpectMenu(back, "", "");
  EXPECT_FALSE(back.errorFlag);
  EXPECT_EQ(back.errorText, "");
  EXPECT_FALSE(back.quitRequested);
}

}  // namespace
}  // namespace kv

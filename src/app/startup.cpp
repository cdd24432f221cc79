/*
 * Takes the program from its title screen through loading the dictionary to the menu loop and out
 * again. RunProgram saves the text mode, seeds the random numbers and fills the lexicon before
 * RunMainMenu hands control to a mode, since the modes work on the shared ProgramState. Quitting
 * returns status 0 up to main, while a failed start leaves by an exception that carries the status
 * and message.
 */
#include "app/startup.h"

#include <array>
#include <optional>
#include <string>

#include "base/version.h"
#include "modes/mode_layout.h"
#include "modes/modes.h"
#include "morphology/engine.h"

namespace kv {

namespace {

constexpr int TitleWidth = 71;
constexpr int NoticeWidth = 66;
constexpr std::string_view TitleRevision = "revision 1";
constexpr std::string_view TitleDate = "December 2026";

// Pads to exactly the width, with an odd blank going to the right: 61 letters in 66 columns get 2
// blanks before and 3 after. Longer text is cut at the width, so a frame drawn around it keeps its
// shape.
std::string Centred(std::string_view text, int width) {
  const int room = width - static_cast<int>(text.size());
  if (room <= 0) return std::string(text.substr(0, static_cast<std::size_t>(width)));
  std::string out(static_cast<std::size_t>(room / 2), ' ');
  out += text;
  out.append(static_cast<std::size_t>(room - room / 2), ' ');
  return out;
}

// 3 blanks and 68 stars make 71 columns, the same as a framed row: 3 blanks, a star, 66 columns of
// text and a star.
std::string Border() { return std::string(3, ' ') + std::string(68, '*'); }

std::string Framed(std::string_view text) { return "   *" + Centred(text, NoticeWidth) + "*"; }

std::string VersionLine() {
  std::string line = "Version ";
  line += ProgramVersion;
  line += ", ";
  line += TitleRevision;
  line += ", ";
  line += TitleDate;
  return Centred(line, TitleWidth);
}

// Rows 5 to 18: three notices of three, three and six lines with an empty
// framed row between them; the second begins with the version's row.
constexpr std::array<std::string_view, 4> NoticeRowsAboveVersion{
    "A program for learners of lojban: it splits lujvo into their",
    "rafsi, forms and ranks the lujvo of a tanru, and drills you",
    "in making lujvo and in translating them.",
    "",
};

// The fixed words take 51 of the 66 columns, so a version of more than 15 characters would push
// the end of the row out of the frame's cut.
std::string VersionNoticeRow() {
  return "This is korvantelix version " + std::string(ProgramVersion) + ", for a text console of";
}

constexpr std::array<std::string_view, 9> NoticeRowsBelowVersion{
    "80 columns by 25 rows.  Choose a drill or a tool from the menu;",
    "in each of them, * at the pause takes you back to the menu.",
    "",
    "The dictionary RAFDATA.ENG derives from the public-domain",
    "Lojban word lists, as Debian ships them in lojban-common.  It",
    "holds 1342 gismu and the 93 cmavo that have rafsi, each with",
    "its rafsi and one English keyword.",
    "Every lujvo formed gets a score; the higher the score,",
    "the better the lujvo.",
};

// The view's length leaves out the literal's closing zero, so a zero character is no choice.
bool IsMenuChoice(char c) { return std::string_view("1234qQ").find(c) != std::string_view::npos; }

void DrawMenu(Console& console) {
  console.ClearScreen();
  console.WriteLine("                 LUJVO MENU                           ");
  console.WriteLine();
  console.WriteLine(" 1 - Recall:  Drill on Creating Lujvo                 ");
  console.WriteLine(" 2 - Translate:  Drill on Translating Lujvo           ");
  console.WriteLine(" 3 - Machine-Generate Lujvo from your input           ");
  console.WriteLine(" 4 - Translate Lujvo: Enter lujvo to get English translation");
  console.WriteLine();
  console.WriteLine(" Q - Quit                                             ");
}

// Reads keys until one of "1234qQ", echoing each on the prompt row.
char ReadMenuChoice(Console& console, Keyboard& keyboard) {
  // Each round rewrites the prompt in place, so the next key lands on top of the refused one.
  for (;;) {
    console.GotoXY(1, 18);
    console.Write("Enter your choice: ");
    const char choice = static_cast<char>(keyboard.ReadKey());
    console.Write(choice);
    console.GotoXY(1, 19);
    if (IsMenuChoice(choice)) return choice;
    console.WriteLine("Invalid choice.  Try again.");
  }
}

// The default case means '4': ReadMenuChoice lets nothing else through, and quitting has already
// returned. The layout is stored before the mode's view is made.
void RunChoice(ProgramState& state, char choice) {
  if (choice == 'q' || choice == 'Q') return;
  StoreLayoutOfChoice(state.layout, choice);
  ModeContext mode = state.ModeView();
  switch (choice) {
    case '1': RunLujvoDrill(mode); break;
    case '2': RunTranslationDrill(mode); break;
    case '3': RunMachineGenerate(mode); break;
    default: RunTranslateLujvo(mode); break;
  }
}

// Needs the mode RunProgram saved; until then SavedTextMode is only its initial 0.
void ExitSteps(ProgramState& state) { state.platform.console.SetTextMode(state.menu.SavedTextMode); }

}  // namespace

// Never returns: an empty message ends the program with status 0, any other as a failed start. The
// pause comes before the throw because main then restores the terminal, which takes the message
// off the screen.
void EndOnFileError(Console& console, Pause& pause, const std::string& message) {
  if (message.empty()) throw ProgramExit{0, {}};
  console.WriteLine();
  console.WriteLine(message);
  console.WriteLine();
  pause.Milliseconds(FatalMessagePauseMs);
  throw FailedStart{{FailedStartStatus, message}};
}

void ShowTitleScreen(Console& console) {
  console.ClearScreen();
  console.WriteLine(Border());
  console.WriteLine("            KORVANTELIX : MAKING AND RESOLVING COMPOUND BRIVLA         ");
  console.WriteLine(VersionLine());
  console.WriteLine(Border());
  for (std::string_view notice : NoticeRowsAboveVersion) console.WriteLine(Framed(notice));
  console.WriteLine(Framed(VersionNoticeRow()));
  for (std::string_view notice : NoticeRowsBelowVersion) console.WriteLine(Framed(notice));
  console.WriteLine(Border());
  console.WriteLine();
  console.WriteLine("                         Hit any key to continue");
}

void RunMainMenu(ProgramState& state) {
  Console& console = state.platform.console;
  for (;;) {
    // Cleared each round, so that an error or quit request left by one mode does not reach the
    // next.
    state.error.Clear();
    state.control.QuitRequested = false;
    DrawMenu(console);
    state.menu.MenuChoice = ReadMenuChoice(console, state.platform.keyboard);
    RunChoice(state, state.menu.MenuChoice);
    if (state.menu.MenuChoice == 'Q' || state.menu.MenuChoice == 'q') return;
  }
}

int RunProgram(ProgramState& state, std::string_view dictionaryPath) {
  Console& console = state.platform.console;
  // Saved before anything is drawn, for ExitSteps to put back.
  state.menu.SavedTextMode = console.TextMode();
  console.SetTextColor(ProgramTextColour);
  state.platform.random.Seed(state.platform.clock.Seed());
  state.error.Clear();

  ShowTitleScreen(console);
  state.control.LastKey = static_cast<char>(state.platform.keyboard.ReadKey());

  console.ClearScreen();
  console.WriteLine("Wait.  Initializing data.");
  const std::optional<StartError> failure = StartEngine(state.lexicon, state.platform.dictionaryFile,
                                                        dictionaryPath, {.byRafsi = true, .byGismu = false});
  // EndOnFileError always throws, so the branch after this one sees only failures of other kinds.
  if (failure && failure->kind == StartError::Kind::FileError) {
    EndOnFileError(console, state.platform.pause, failure->message);
  }
  if (failure) {
    console.WriteLine(failure->message);
    ExitSteps(state);
    // The exit steps cleared the screen; the caller shows the message again.
    throw FailedStart{{FailedStartStatus, failure->message}};
  }

  RunMainMenu(state);
  ExitSteps(state);
  return 0;
}

}  // namespace kv

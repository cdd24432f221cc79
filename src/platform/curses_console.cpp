#include "platform/curses_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/services.h"

namespace kv {
namespace {

// How long the rest of an escape sequence may take to arrive.
constexpr int EscapeTimeoutMs = 40;
// The longest the key loop sleeps before it looks at the signal flag again.
constexpr int WakeUpMs = 100;

// The one thing a signal handler may safely do is set a flag of this type;
// it cannot live in an object the handler could reach otherwise.
volatile std::sig_atomic_t signalReceived = 0;

extern "C" void NoteSignal(int /*signal*/) { signalReceived = 1; }

// Wide output needs a UTF-8 locale; the user's, or C.UTF-8 in its place.
void ChooseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C.utf8");
}

// The PC's colour order (black, blue, green, cyan, red, magenta, brown,
// grey) in curses' numbering.
constexpr short CursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void Catch(int signal, struct sigaction& saved) {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read wakes up at once
  sigaction(signal, &action, &saved);
}

// Ctrl-S and Ctrl-Q are keys of the PC keyboard like any other control
// character; with the terminal's XON/XOFF on, Ctrl-S would freeze the
// screen instead.  Curses keeps the change as its program mode (restored
// after a suspension) and gives the terminal its own modes back at the end;
// the change is made on the terminal whose modes curses keeps (its output).
void LetFlowControlKeysThrough() {
  termios modes{};
  if (tcgetattr(fileno(stdout), &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (tcsetattr(fileno(stdout), TCSADRAIN, &modes) == 0) def_prog_mode();
}

}  // namespace

CursesConsole::CursesConsole(std::uint8_t startAttribute) : TextScreen(startAttribute) {
  ChooseUtf8Locale();
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw ProgramExit{1, std::string("korvantelix needs a terminal; cannot use TERM=") +
                             (term != nullptr ? term : "(not set)")};
  }
  set_term(screen_);
  active_ = true;
  try {
    // cbreak rather than raw: Ctrl-C must still end the program through
    // SIGINT, the way a terminal user expects.
    cbreak();
    noecho();
    nonl();
    LetFlowControlKeysThrough();
    keypad(stdscr, FALSE);  // the key decoder reads the sequences itself
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    curs_set(1);
    if (has_colors()) {
      start_color();
      defaultBackground_ = use_default_colors() == OK;
      manyColours_ = COLORS >= 16;
    }
    signalReceived = 0;
    Catch(SIGINT, savedInt_);
    Catch(SIGTERM, savedTerm_);
    Catch(SIGHUP, savedHup_);
    Catch(SIGQUIT, savedQuit_);
    CheckSize();
  } catch (...) {
    Restore();
    throw;
  }
}

CursesConsole::~CursesConsole() { Restore(); }

void CursesConsole::Restore() {
  if (!active_) return;
  active_ = false;
  endwin();
  sigaction(SIGINT, &savedInt_, nullptr);
  sigaction(SIGTERM, &savedTerm_, nullptr);
  sigaction(SIGHUP, &savedHup_, nullptr);
  sigaction(SIGQUIT, &savedQuit_, nullptr);
  delscreen(screen_);
  screen_ = nullptr;
}

void CursesConsole::SetTextMode(std::int16_t mode) {
  // A mode change repaints the whole terminal, not only the cells that differ.
  shownValid_ = false;
  if (active_) clearok(curscr, TRUE);
  TextScreen::SetTextMode(mode);
}

void CursesConsole::OnBell() { Beep(); }

void CursesConsole::Beep() {
  ++bells_;
  if (active_) beep();
}

void CursesConsole::OnChange() {
  if (active_ && !tooSmall_) Render();
}

void CursesConsole::CheckSize() {
  int rows = 0, columns = 0;
  getmaxyx(stdscr, rows, columns);
  tooSmall_ = rows < ScreenRows || columns < ScreenColumns;
  werase(stdscr);
  clearok(curscr, TRUE);
  shownValid_ = false;
  if (tooSmall_) {
    const std::string message = "Please make this window at least 80x25 (it is " + std::to_string(columns) +
                                "x" + std::to_string(rows) + ").";
    mvwaddnstr(stdscr, 0, 0, message.c_str(), columns);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  Render();
}

short CursesConsole::PairFor(int foreground, int background) {
  short& pair = pairs_[static_cast<std::size_t>(foreground * 8 + background)];
  if (pair != 0) return pair;
  if (nextPair_ >= COLOR_PAIRS) return 0;  // out of pairs: the terminal's own colours
  const short fg =
      static_cast<short>(CursesColour[foreground & 7] + (foreground >= 8 && manyColours_ ? 8 : 0));
  const short bg = background == 0 && defaultBackground_ ? short{-1} : CursesColour[background];
  init_pair(nextPair_, fg, bg);
  pair = nextPair_++;
  return pair;
}

void CursesConsole::Render() {
  for (int row = 1; row <= ScreenRows; ++row) {
    for (int column = 1; column <= ScreenColumns; ++column) {
      const ScreenCell& cell = Cell(column, row);
      ScreenCell& shown = shown_[static_cast<std::size_t>((row - 1) * ScreenColumns + column - 1)];
      if (shownValid_ && shown.ch == cell.ch && shown.attribute == cell.attribute) continue;
      shown = cell;
      const int foreground = cell.attribute & 0x0F;
      const int background = (cell.attribute >> 4) & 0x07;
      attr_t attributes = (cell.attribute & 0x80) != 0 ? A_BLINK : A_NORMAL;
      short pair = 0;
      if (has_colors()) {
        pair = PairFor(foreground, background);
        if (foreground >= 8 && !manyColours_) attributes |= A_BOLD;
      } else {
        if (background != 0) attributes |= A_REVERSE;
        if (foreground >= 8) attributes |= A_BOLD;
      }
      const char32_t cp = Cp437ToUnicode(cell.ch);
      wchar_t text[2] = {static_cast<wchar_t>(cp == 0 ? U' ' : cp), L'\0'};
      cchar_t glyph;
      setcchar(&glyph, text, attributes, pair, nullptr);
      mvwadd_wch(stdscr, row - 1, column - 1, &glyph);
    }
  }
  shownValid_ = true;
  wmove(stdscr, WhereY() - 1, WhereX() - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesConsole::Decode(bool nothingMore) {
  const DecodeResult result =
      DecodeTerminalInput(pending_, nothingMore ? InputEnd::NothingMore : InputEnd::MoreMayFollow);
  pending_.erase(0, result.consumed);
  for (const DecodedInput& input : result.inputs) {
    if (input.kind == DecodedInput::Kind::Refused) {
      Beep();
    } else if (!tooSmall_) {  // keys typed at a screen the user cannot see are dropped
      for (char b : KeyboardBytes(input.key)) keys_.push_back(static_cast<std::uint8_t>(b));
    }
  }
}

// Waits in poll() rather than in curses so that a terminal that has gone
// away (end of input, hang-up without the signal) ends the program instead
// of making every read fail at once, for ever.
std::uint8_t CursesConsole::ReadKey() {
  bool inputReady = false;
  while (keys_.empty()) {
    if (signalReceived != 0 || !active_) throw ProgramExit{0, ""};
    wtimeout(stdscr, 0);
    const int ch = wgetch(stdscr);  // refreshes the screen first
    if (ch == KEY_RESIZE) {
      CheckSize();
      continue;
    }
    if (ch >= 0 && ch <= 0xFF) {
      inputReady = false;
      pending_.push_back(static_cast<char>(ch));
      Decode(false);
      continue;
    }
    if (inputReady) throw ProgramExit{0, ""};  // readable, yet nothing to read: the input has ended
    const bool restToCome = !pending_.empty();
    pollfd input{fileno(stdin), POLLIN, 0};
    const int ready = poll(&input, 1, restToCome ? EscapeTimeoutMs : WakeUpMs);
    if (ready == 0) {
      if (restToCome) Decode(true);
    } else if (ready > 0) {
      if ((input.revents & POLLIN) == 0) throw ProgramExit{0, ""};  // hung up or closed
      inputReady = true;
    }
    // ready < 0: a signal woke us; the loop looks at it
  }
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace kv

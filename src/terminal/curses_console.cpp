#include "terminal/curses_console.h"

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
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "terminal/cp437.h"
#include "terminal/key_decoder.h"

namespace kv {
namespace {

// How long the rest of an escape sequence may take to arrive.
constexpr int EscapeTimeoutMs = 40;
// The longest the key loop sleeps before it looks at the signal flag again.
constexpr int WakeUpMs = 100;

// The one thing a signal handler may safely do is set a flag of this type;
// it cannot live in an object the handler could reach otherwise.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the handler's flag
volatile std::sig_atomic_t signalReceived = 0;

extern "C" void NoteSignal(int /*signal*/) { signalReceived = 1; }

// Set when the process goes on after any stop.  A stop that curses does not
// handle (SIGSTOP, SIGTTIN, SIGTTOU) leaves the terminal to the shell, which
// may change its modes and write on the screen meanwhile.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the handler's flag
volatile std::sig_atomic_t continued = 0;

extern "C" void NoteContinued(int /*signal*/) { continued = 1; }

// What the handler of a fatal signal needs to give the terminal back.  A
// handler reaches nothing but static storage, so the console fills this in
// once as it starts, before any such handler is installed, and the handler
// only reads it: the terminal's own modes and the bytes that leave the
// program's screen, written with nothing but write(2) and tcsetattr.
struct TerminalRescue {
  volatile std::sig_atomic_t armed = 0;
  int fd = -1;
  bool haveModes = false;
  termios modes{};
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): what the handler reads
TerminalRescue rescue;

// Every signal whose default action ends the process, the crashes among
// them.  SIGINT and SIGQUIT are left to NoteSignal: they end the program
// the ordinary way, with status 0.
constexpr int FatalSignals[] = {
    SIGHUP,    SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF, SIGXCPU,
    SIGXFSZ,   SIGPOLL, SIGSYS,  SIGTRAP, SIGSEGV, SIGABRT, SIGBUS,    SIGFPE,  SIGILL,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

void WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Async-signal-safe throughout.  The signal is then raised again with its
// default action, so the process ends the way the signal says (and a
// parent sees which signal it was).
extern "C" void RescueTerminalAndDie(int signal) {
  const int savedErrno = errno;
  if (rescue.armed != 0) {
    rescue.armed = 0;
    WriteAll(rescue.fd, rescue.reset.data(), rescue.resetLength);
    if (rescue.haveModes) tcsetattr(rescue.fd, TCSANOW, &rescue.modes);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  // A fault comes back at once from the faulting instruction, now deadly.
  errno = savedErrno;
}

// A capability's bytes without its padding ("$<5>"), which only slow
// terminals need.
void AppendToRescue(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.compare(i, 2, "$<") == 0) {
      const auto close = bytes.find('>', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    if (rescue.resetLength < rescue.reset.size()) rescue.reset[rescue.resetLength++] = bytes[i];
  }
}

// The terminal's modes before curses changes them.
void SaveModesForRescue(int fd) {
  rescue.armed = 0;
  rescue.fd = fd;
  rescue.haveModes = tcgetattr(fd, &rescue.modes) == 0;
  rescue.resetLength = 0;
}

// What tigetstr gives for a name it does not know (nullptr) and for one
// that is not a string capability ((char*)-1) holds no bytes to send.
bool IsStringCapability(const char* bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the value curses itself returns
  return bytes != nullptr && bytes != reinterpret_cast<char*>(-1);
}

// The terminal's own words for what endwin() would undo: plain attributes,
// a visible cursor, the cursor keys' normal mode, the normal screen.
void PrepareResetBytes() {
  for (const char* capability : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* bytes = tigetstr(capability);
    if (IsStringCapability(bytes)) AppendToRescue(bytes);
  }
}

// A terminal that cannot place the cursor (TERM=dumb and its kind) cannot
// show the screen at all.
bool CanAddressCursor() { return IsStringCapability(tigetstr("cup")); }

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

// flags 0, no restart: a blocked read wakes up at once.
void Catch(int signal, struct sigaction& saved, void (*handler)(int) = NoteSignal, int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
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

// A full-screen program in a pipe would fill it with escape codes; refuse
// before curses writes any.
void RequireTerminal() {
  const char* notOne = !isatty(STDIN_FILENO)    ? "standard input"
                       : !isatty(STDOUT_FILENO) ? "standard output"
                                                : nullptr;
  if (notOne == nullptr) return;
  throw ProgramExit{NoTerminalStatus, std::string("korvantelix: ") + notOne +
                                          " is not a terminal; this full-screen program needs one"
                                          " (korvantelix-cli does the word work without)"};
}

// Curses takes LINES and COLUMNS over the terminal's own size and makes
// its screens that large before anything can be drawn: 30000 of each is
// gigabytes.  A screen larger than any terminal shows is refused before
// curses starts, read as curses reads the number (strtol, any base).
constexpr long MaxScreenSide = 1000;

void RefuseAbsurdSize() {
  for (const char* name : {"LINES", "COLUMNS"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value, &end, 0);
    const bool ignored = *end != '\0';  // as curses does
    if (ignored || (number <= MaxScreenSide && errno != ERANGE)) continue;
    // A number whole, blanks before it aside: shown as it was given.
    while (std::isspace(static_cast<unsigned char>(*value)) != 0) ++value;
    throw ProgramExit{1, std::string("korvantelix: ") + name + "=" + value +
                             " is larger than any screen this program can use (at most " +
                             std::to_string(MaxScreenSide) + " lines and " + std::to_string(MaxScreenSide) +
                             " columns); unset " + name + " to use the terminal's own size"};
  }
}

// NO_COLOR set and not empty asks for no colour at all.
bool ColourWanted() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || *noColour == '\0';
}

// The keys that leave while the window is too small to show the program.
bool IsQuitKey(KeyPair key) {
  constexpr std::uint8_t Escape = 0x1B;
  return key.scanCode == 0 && (key.character == 'q' || key.character == 'Q' || key.character == Escape);
}

// The text from the top-left corner, broken at blanks to fit the width.
void ShowWrapped(const std::string& text, int columns, int rows) {
  const auto width = static_cast<std::size_t>(columns > 0 ? columns : 1);
  std::size_t start = 0;
  for (int row = 0; row < rows && start < text.size(); ++row) {
    std::size_t end = text.size();
    if (end - start > width) {
      end = text.rfind(' ', start + width);
      if (end == std::string::npos || end <= start) end = start + width;
    }
    mvwaddnstr(stdscr, row, 0, text.c_str() + start, static_cast<int>(end - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
}

}  // namespace

CursesConsole::CursesConsole(std::uint8_t startAttribute) : TextScreen(startAttribute) {
  RequireTerminal();
  RefuseAbsurdSize();
  ChooseUtf8Locale();
  SaveModesForRescue(fileno(stdout));
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) RefuseTerminal();
  set_term(screen_);
  active_ = true;
  try {
    if (!CanAddressCursor()) RefuseTerminal();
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
    colour_ = has_colors() && ColourWanted();
    if (colour_) {
      start_color();
      defaultBackground_ = use_default_colors() == OK;
      manyColours_ = COLORS >= 16;
    }
    signalReceived = 0;
    Catch(SIGINT, savedInt_);
    Catch(SIGQUIT, savedQuit_);
    continued = 0;
    // Nothing need break off for it; the key wait's poll() wakes anyway.
    Catch(SIGCONT, savedCont_, NoteContinued, SA_RESTART);
    CatchFatalSignals();
    CheckSize();
  } catch (...) {
    Restore();
    throw;
  }
}

CursesConsole::~CursesConsole() { Restore(); }

bool CursesConsole::StopRequested() { return signalReceived != 0; }

void CursesConsole::RefuseTerminal() {
  const char* term = std::getenv("TERM");
  throw ProgramExit{1, std::string("korvantelix needs a terminal; cannot use TERM=") +
                           (term != nullptr ? term : "(not set)")};
}

void CursesConsole::CatchFatalSignals() {
  PrepareResetBytes();
  // A crash from an exhausted stack can still be handled on a stack of its own.
  altStack_ = std::make_unique<char[]>(AltStackBytes);
  stack_t stack{};
  stack.ss_sp = altStack_.get();
  stack.ss_size = AltStackBytes;
  haveAltStack_ = sigaltstack(&stack, &savedAltStack_) == 0;
  rescue.armed = 1;
  std::vector<int> signals(std::begin(FatalSignals), std::end(FatalSignals));
  // The real-time signals end a process too; their numbers are known only at run time.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  for (const int signal : signals) {
    struct sigaction saved {};
    if (sigaction(signal, nullptr, &saved) != 0) continue;
    if (saved.sa_handler == SIG_IGN) continue;  // ignored by whoever started us (nohup): keep it so
    struct sigaction action {};
    action.sa_handler = RescueTerminalAndDie;
    sigfillset(&action.sa_mask);  // one rescue at a time
    action.sa_flags = SA_ONSTACK;
    if (sigaction(signal, &action, nullptr) == 0) caughtFatal_.emplace_back(signal, saved);
  }
}

void CursesConsole::ReleaseFatalSignals() {
  for (const auto& [signal, saved] : caughtFatal_) sigaction(signal, &saved, nullptr);
  caughtFatal_.clear();
  rescue.armed = 0;
  if (haveAltStack_) sigaltstack(&savedAltStack_, nullptr);
  haveAltStack_ = false;
  altStack_.reset();
}

void CursesConsole::Restore() {
  if (!active_) return;
  // Where the terminal keeps no screen of its own for the program, the last
  // screen stays in view.
  Show();
  active_ = false;
  endwin();
  sigaction(SIGINT, &savedInt_, nullptr);
  sigaction(SIGQUIT, &savedQuit_, nullptr);
  sigaction(SIGCONT, &savedCont_, nullptr);
  ReleaseFatalSignals();
  delscreen(screen_);
  screen_ = nullptr;
}

void CursesConsole::SetTextMode(std::int16_t mode) {
  // A mode change repaints the whole terminal, not only the cells that differ.
  shownValid_ = false;
  if (active_) clearok(curscr, TRUE);
  TextScreen::SetTextMode(mode);
}

// The bell goes with what was written before it.  While keys that have
// come are still to be given, it waits with the screen for the next key
// wait, and the bells of a paste sound once.
void CursesConsole::OnBell() {
  if (!keys_.empty()) {
    bellPending_ = true;
    return;
  }
  Show();
  Beep();
}

void CursesConsole::Beep() {
  ++bells_;
  if (active_) beep();
}

void CursesConsole::OnChange() { changed_ = true; }

void CursesConsole::Show() {
  if (active_ && !tooSmall_ && changed_) Render();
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
                                "x" + std::to_string(rows) + "), or press q to quit.";
    ShowWrapped(message, columns, rows);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  changed_ = true;  // the whole screen again, at the next Show
}

short CursesConsole::PairFor(int foreground, int background) {
  short& pair = pairs_[static_cast<std::size_t>(foreground) * 8 + static_cast<std::size_t>(background)];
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
      if (colour_) {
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
  changed_ = false;
  wmove(stdscr, WhereY() - 1, WhereX() - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesConsole::Decode(std::string_view bytes, bool nothingMore) {
  for (const DecodedInput& input :
       decoder_.Feed(bytes, nothingMore ? InputEnd::NothingMore : InputEnd::MoreMayFollow)) {
    if (input.kind == DecodedInput::Kind::Refused) {
      bellPending_ = true;  // sounded when the program next waits
    } else if (tooSmall_) {
      // Keys typed at a screen the user cannot see are dropped, but the
      // way out that the size message offers is taken.
      if (IsQuitKey(input.key)) quitRequested_ = true;
    } else {
      for (char b : KeyboardBytes(input.key)) keys_.push_back(static_cast<std::uint8_t>(b));
    }
  }
}

// Leaving the screen and coming back gives the terminal the program's modes
// and the program's screen again, as after Ctrl-Z; then all is drawn anew.
void CursesConsole::Resume() {
  continued = 0;
  endwin();
  CheckSize();
}

// Waits in poll() rather than in curses so that a terminal that has gone
// away (end of input, hang-up without the signal) ends the program instead
// of making every read fail at once, for ever.
std::uint8_t CursesConsole::ReadKey() {
  bool inputReady = false;
  // Whatever has come is decoded before the first key is given, so that the
  // screen is drawn only when the program would otherwise wait: a paste is
  // taken whole and shown once.
  for (;;) {
    if (signalReceived != 0 || !active_ || quitRequested_) throw ProgramExit{0, ""};
    if (continued != 0) Resume();
    wtimeout(stdscr, 0);
    const int ch = wgetch(stdscr);
    if (ch == KEY_RESIZE) {
      CheckSize();
      continue;
    }
    if (ch >= 0 && ch <= 0xFF) {
      inputReady = false;
      const char byte = static_cast<char>(ch);
      Decode({&byte, 1}, false);
      continue;
    }
    if (!keys_.empty()) break;
    if (inputReady) throw ProgramExit{0, ""};  // readable, yet nothing to read: the input has ended
    Show();
    if (bellPending_) {
      bellPending_ = false;
      Beep();
    }
    const bool restToCome = decoder_.Waiting();
    pollfd input{fileno(stdin), POLLIN, 0};
    const int ready = poll(&input, 1, restToCome ? EscapeTimeoutMs : WakeUpMs);
    if (ready == 0) {
      if (restToCome) Decode({}, true);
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

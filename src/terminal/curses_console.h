// The real terminal: the 80x25 screen model shown through ncursesw, and the
// keyboard read from the terminal's bytes.
//
// Every way out of the program ends this object's life (main catches
// kv::ProgramExit), and the destructor gives the terminal back as it was.
// SIGINT and SIGQUIT only raise a flag; the next wait for a key notices it
// within a tenth of a second and throws ProgramExit{0, ""}.  After any stop
// (SIGCONT) the next wait for a key sets the terminal's modes again and
// draws the whole screen.  Every other signal that would end the process, a
// crash among them, gives the terminal back in its handler and then ends
// the process as that signal does.
// A terminal that cannot place the cursor is refused like an unknown one.
// Only one CursesConsole may exist at a time.
//
// Writes change the model only; the terminal is brought up to date once,
// when the program stops to wait: for a key, before a bell, when it is
// given back, and wherever ShowingPause and ShowingTextFile stand in for
// a pause or a file.  A screen drawn for every write cost far more than the
// work behind it.
#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/program_exit.h"
#include "platform/services.h"
#include "terminal/console.h"
#include "terminal/key_decoder.h"
#include "terminal/text_screen.h"

struct screen;  // ncurses' SCREEN

namespace kv {

inline constexpr int NoTerminalStatus = 2;

class CursesConsole : public TextScreen, public Keyboard {
 public:
  // Takes over the terminal.  Throws ProgramExit{NoTerminalStatus, reason}
  // when standard input or output is not a terminal, before writing a byte,
  // and ProgramExit{1, reason} when the terminal cannot be used.
  // NO_COLOR set and not empty: no colour is set, only bold and reverse.
  explicit CursesConsole(std::uint8_t startAttribute = 0x07);
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;

  // Gives the terminal back (normal screen, its own modes and signal
  // handling).  Safe to call more than once; afterwards the model still
  // takes writes but nothing more is shown, and ReadKey throws ProgramExit.
  void Restore();

  void SetTextMode(std::int16_t mode) override;
  // Shows the screen, then waits.
  std::uint8_t ReadKey() override;

  // Brings the terminal up to date with the model; nothing to do when
  // nothing has changed since.
  void Show();

  // Whether SIGINT or SIGQUIT has asked the program to end: long work
  // other than the key wait (reading a file) asks this to stop early.
  static bool StopRequested();

  // Bells sounded, the refused characters included.
  [[nodiscard]] int BellCount() const { return bells_; }

 protected:
  void OnBell() override;
  void OnChange() override;

 private:
  [[noreturn]] static void RefuseTerminal();
  void CatchFatalSignals();
  void ReleaseFatalSignals();
  void CheckSize();
  void Resume();
  void Render();
  void Decode(std::string_view bytes, bool nothingMore);
  void Beep();
  short PairFor(int foreground, int background);

  ::screen* screen_ = nullptr;
  bool active_ = false;
  bool tooSmall_ = false;
  bool quitRequested_ = false;  // q, Q or Esc while the window was too small
  bool colour_ = false;
  bool shownValid_ = false;
  bool changed_ = false;  // the model differs from what the terminal shows
  bool defaultBackground_ = false;
  bool manyColours_ = false;
  std::array<ScreenCell, ScreenColumns * ScreenRows> shown_{};
  std::array<short, 16 * 8> pairs_{};
  short nextPair_ = 1;
  KeyDecoder decoder_;
  std::deque<std::uint8_t> keys_;  // decoded, in the Keyboard's byte form
  int bells_ = 0;
  bool bellPending_ = false;  // a bell rung while keys were still to be given
  struct sigaction savedInt_ {};
  struct sigaction savedQuit_ {};
  struct sigaction savedCont_ {};
  std::vector<std::pair<int, struct sigaction>> caughtFatal_;
  static constexpr std::size_t AltStackBytes = 64 * 1024;
  std::unique_ptr<char[]> altStack_;
  stack_t savedAltStack_{};
  bool haveAltStack_ = false;
};

// A pause the user sees coming: the screen is shown before it.
class ShowingPause : public Pause {
 public:
  ShowingPause(CursesConsole& console, Pause& pause) : console_(console), pause_(pause) {}
  void Milliseconds(int ms) override {
    console_.Show();
    pause_.Milliseconds(ms);
  }

 private:
  CursesConsole& console_;
  Pause& pause_;
};

// A file that may be slow to read (a busy or remote disk): whatever the
// screen says about the wait is shown before the file is touched.
class ShowingTextFile : public TextFile {
 public:
  ShowingTextFile(CursesConsole& console, TextFile& file) : console_(console), file_(file) {}
  void SetName(std::string_view name) override { file_.SetName(name); }
  void Open() override {
    console_.Show();
    file_.Open();
  }
  bool Eof() override {
    console_.Show();
    return file_.Eof();
  }
  Text80 ReadLine() override {
    console_.Show();
    return file_.ReadLine();
  }
  bool ReadLines(const std::function<bool(std::string_view)>& take) override {
    console_.Show();
    return file_.ReadLines(take);
  }
  void Close() override { file_.Close(); }
  std::int16_t TakeResult() override { return file_.TakeResult(); }

 private:
  CursesConsole& console_;
  TextFile& file_;
};

}  // namespace kv

// The real terminal: the 80x25 screen model shown through ncursesw, and the
// keyboard read from the terminal's bytes.
//
// Every way out of the program ends this object's life (main catches
// kv::ProgramExit), and the destructor gives the terminal back as it was.
// SIGINT, SIGQUIT, SIGTERM and SIGHUP only raise a flag; the next wait for a key
// notices it within a tenth of a second and throws ProgramExit{0, ""}.
// Only one CursesConsole may exist at a time.
#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "base/program_exit.h"
#include "platform/console.h"
#include "platform/text_screen.h"

struct screen;  // ncurses' SCREEN

namespace kv {

class CursesConsole : public TextScreen, public Keyboard {
 public:
  // Takes over the terminal.  Throws ProgramExit{1, reason} when there is
  // no terminal to take over.
  explicit CursesConsole(std::uint8_t startAttribute = 0x07);
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;

  // Gives the terminal back (normal screen, its own modes and signal
  // handling).  Safe to call more than once; afterwards the model still
  // takes writes but nothing more is shown, and ReadKey throws ProgramExit.
  void Restore();

  void SetTextMode(std::int16_t mode) override;
  std::uint8_t ReadKey() override;

  // Bells sounded, the refused characters included.
  [[nodiscard]] int BellCount() const { return bells_; }

 protected:
  void OnBell() override;
  void OnChange() override;

 private:
  void CheckSize();
  void Render();
  void Decode(bool nothingMore);
  void Beep();
  short PairFor(int foreground, int background);

  ::screen* screen_ = nullptr;
  bool active_ = false;
  bool tooSmall_ = false;
  bool shownValid_ = false;
  bool defaultBackground_ = false;
  bool manyColours_ = false;
  std::array<ScreenCell, ScreenColumns * ScreenRows> shown_{};
  std::array<short, 16 * 8> pairs_{};
  short nextPair_ = 1;
  std::string pending_;            // terminal bytes not yet decoded
  std::deque<std::uint8_t> keys_;  // decoded, in the Keyboard's byte form
  int bells_ = 0;
  struct sigaction savedInt_ {};
  struct sigaction savedTerm_ {};
  struct sigaction savedHup_ {};
  struct sigaction savedQuit_ {};
};

}  // namespace kv

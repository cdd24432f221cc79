// A whole program state for driving the modes in tests: the in-memory
// console, scripted keys and random draws, an instant pause, and a
// dictionary made by hand, all set up the way start-up leaves them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/program_state.h"
#include "lexicon/dictionary.h"
#include "modes/mode_context.h"
#include "support/engine_records.h"  // MakeEntry, MakeDictionary
#include "support/fakes.h"
#include "support/memory_console.h"

namespace kv::test {

// The modes never read files; any use of this one is a fault in the test.
class NoTextFile : public TextFile {
 public:
  void SetName(std::string_view) override { Fail(); }
  void Open() override { Fail(); }
  bool Eof() override { return Fail(), true; }
  Text80 ReadLine() override { return Fail(), Text80{}; }
  bool ReadLines(const std::function<bool(std::string_view)>&) override { return Fail(), false; }
  void Close() override { Fail(); }
  std::int16_t TakeResult() override { return 0; }

 private:
  [[noreturn]] static void Fail();
};

// The modes' test dictionary, small enough that every lujvo and score of
// its tanru can be worked out by hand.  BIG, CLASS, DOG, MORE and NORTH
// AMERICAN are as in the real gismu list (slots laid out as RAFDATA.ENG
// lays them out); NONE has no usable rafsi, so no tanru with it forms a
// lujvo; ZEAL and PLAN are made up to offer a CVC, CCV, CVV and CV'V rafsi
// and a CCV, CVV and CV'V rafsi, so that their tanru has ties.
// Draw numbers (entry - 1) are given by the constants below.
Dictionary HandMadeDictionary();
namespace draw {
inline constexpr int Big = 0, Class = 1, Dog = 2, More = 3, None = 4, NorthAmerican = 5, Plan = 6, Zeal = 7;
inline constexpr int TwoComponents = 0;     // a draw of 1..60 from 100
inline constexpr int ThreeComponents = 60;  // 61..85
inline constexpr int FourComponents = 85;   // 86..96
inline constexpr int FiveComponents = 96;   // 97..100
}  // namespace draw

class ModeHarness {
 public:
  // Runs the start-up steps the modes depend on: the cluster tables and
  // the rafsi index of the dictionary.
  explicit ModeHarness(Dictionary dictionary = HandMadeDictionary());

  // Stores the layout values as the main menu does for choice '1' to '4'.
  void ChooseMenu(char choice);

  [[nodiscard]] std::string Row(int row) const { return console.RowText(row); }
  // Rows from..to joined with '\n', for readable failure messages.
  [[nodiscard]] std::string Rows(int from, int to) const;
  [[nodiscard]] std::string Screen() const { return Rows(1, 25); }

  // Queues random draws (each the value Below(n) returns).
  void Draw(std::initializer_list<int> values);

  MemoryConsole console{0x07};
  ScriptedKeyboard keys;
  FixedClock clock;
  ScriptedRandom random;
  RecordingPause pause;
  NoTextFile noFile;
  ProgramState state;
  ModeContext mode = state.ModeView();
};

}  // namespace kv::test

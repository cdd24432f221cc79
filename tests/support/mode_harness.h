// A whole program state for driving the modes in tests: the in-memory
// console, scripted keys and random draws, an instant pause, and a
// dictionary made by hand, all set up the way start-up leaves them.
#pragma once

#include <string>
#include <string_view>

#include "console/memory_console.h"
#include "shell/dictionary.h"
#include "shell/program_state.h"
#include "support/engine_records.h"  // MakeEntry, MakeDictionary
#include "support/fakes.h"

namespace kv::testing {

// The modes never read files; any use of this one is a fault in the test.
class NoTextFile : public TextFile {
 public:
  void Assign(std::string_view) override { Fail(); }
  void Reset() override { Fail(); }
  bool Eof() override { return Fail(), true; }
  Text80 ReadLine() override { return Fail(), Text80{}; }
  void Close() override { Fail(); }
  std::int16_t TakeResult() override { return 0; }

 private:
  [[noreturn]] static void Fail();
};

class ModeHarness {
 public:
  // Runs the start-up steps the modes depend on: the cluster tables (with
  // TanruLineReserve) and the rafsi index of the dictionary.
  explicit ModeHarness(Dictionary dictionary);

  // Stores the layout values as the main menu does for choice '1' to '4'.
  void ChooseMenu(char choice);

  [[nodiscard]] std::string Row(int row) const { return console.RowText(row); }
  // Rows from..to joined with '\n', for readable failure messages.
  [[nodiscard]] std::string Rows(int from, int to) const;
  [[nodiscard]] std::string Screen() const { return Rows(1, 25); }

  MemoryConsole console{0x07};
  ScriptedKeyboard keys;
  FixedClock clock;
  ScriptedRandom random;
  RecordingPause pause;
  NoTextFile noFile;
  ProgramState state;
};

}  // namespace kv::testing

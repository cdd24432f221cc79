// Shows the real terminal console at work for the terminal test: a few code
// page 437 glyphs, text in colour 3, then every key read as its pair
// (character, scan code) in hex, until 'q'.
#include <cstdio>
#include <string>

#include "platform/services.h"
#include "terminal/curses_console.h"

namespace {

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

constexpr int PromptRow = 4;
constexpr int FirstLogRow = 6;
constexpr int LogRows = 18;

int Probe() {
  kv::CursesConsole console;
  console.ClearScreen();
  console.Write(
      "Glyphs: \x01 \x02 \x0E \x82 \xC9\xCD\xBB\xBA\xC8\xCD\xBC \xDA\xC4\xBF\xB3\xC0\xC4\xD9 "
      "\xB0\xB1\xB2\xDB");
  console.WriteLine();
  console.SetTextColor(3);
  console.WriteLine("Cyan text");
  console.SetTextColor(7);
  int count = 0;
  for (;;) {
    console.GotoXY(1, 3);
    console.Write("Keys: ");
    console.WriteInt(count);
    console.Write("  bells: ");
    console.WriteInt(console.BellCount());
    console.Write("  (q ends)   ");
    console.GotoXY(1, PromptRow);
    console.Write("> ");
    const std::uint8_t character = console.ReadKey();
    if (character == 'q') return 0;
    const std::uint8_t scanCode = character == 0 ? console.ReadKey() : 0;
    ++count;
    console.GotoXY(1, FirstLogRow + (count - 1) % LogRows);
    console.Write("key #" + std::to_string(count) + ": " + Hex(character) + " " + Hex(scanCode) + "      ");
  }
}

}  // namespace

int main() {
  try {
    return Probe();
  } catch (const kv::ProgramExit& exit) {
    if (!exit.message.empty()) std::fprintf(stderr, "%s\n", exit.message.c_str());
    return exit.status;
  }
}

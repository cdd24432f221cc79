// korvantelix: the program on the real terminal.  Any command-line
// arguments are ignored; the program takes none.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/program_state.h"
#include "app/startup.h"
#include "platform/curses_console.h"
#include "platform/system_services.h"
#include "platform/text_file.h"

int main() {
  kv::SystemClock clock;
  kv::MersenneRandom random;
  kv::SleepingPause pause;
  kv::DiskTextFile dictionaryFile;
  kv::ProgramExit end;
  try {
    kv::CursesConsole console;
    auto state = std::make_unique<kv::ProgramState>(
        kv::Platform{console, console, clock, random, pause, dictionaryFile});
    try {
      end.status = kv::RunProgram(*state);
    } catch (const kv::ProgramExit& exit) {
      end = exit;
    }
    console.Restore();
  } catch (const kv::ProgramExit& exit) {
    end = exit;  // no terminal to run on
  } catch (const std::exception& failure) {
    // The console's destructor has given the terminal back by now.
    std::fprintf(stderr, "korvantelix: %s\n", failure.what());
    return 1;
  }
  // Restoring the terminal took the last screen away; say it again where it stays.
  if (!end.message.empty()) std::fprintf(end.status == 0 ? stdout : stderr, "%s\n", end.message.c_str());
  return end.status;
}

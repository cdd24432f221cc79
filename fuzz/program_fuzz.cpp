// The whole program on arbitrary keys: title screen, loading of a small
// cut of the real dictionary, the menu and every mode, on the in-memory
// console.  The first
// byte seeds the random draws; the rest are the keys, in the Keyboard's
// form (NUL and a scan code for an extended key).  The run ends when the
// keys run out or the program ends.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/program_state.h"
#include "app/startup.h"
#include "fuzz_support.h"
#include "platform/system_services.h"
#include "support/fakes.h"
#include "support/memory_console.h"
#include "support/memory_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  kv::fuzz::ByteReader in(data, size);
  kv::test::FixedClock clock(in.Byte());
  kv::MemoryConsole console;
  kv::ScriptedKeyboard keys;
  keys.Type(in.Rest());
  kv::MersenneRandom random;
  kv::test::NoPause pause;
  kv::MemoryTextFile file(kv::fuzz::SmallDictionaryBytes());
  auto state = std::make_unique<kv::ProgramState>(kv::Platform{console, keys, clock, random, pause, file});
  try {
    kv::RunProgram(*state);
  } catch (const kv::KeyboardExhausted&) {
  }
  Require(console.WhereX() >= 1 && console.WhereX() <= kv::ScreenColumns,
          "the cursor column is on the screen");
  Require(console.WhereY() >= 1 && console.WhereY() <= kv::ScreenRows, "the cursor row is on the screen");
  return 0;
}

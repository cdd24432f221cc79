// The line editor on arbitrary forms and keys.  The first bytes lay out a
// form with any numbers at all (fields off the screen, too wide, too many,
// a tab order that points nowhere), the rest are the keys typed into it,
// form after form until they run out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "lineedit/input_form.h"
#include "lineedit/line_editor.h"
#include "support/memory_console.h"

namespace {

using kv::fuzz::ByteReader;

constexpr std::array<std::string_view, 10> ExitKeyNames = {
    "keyhelp", "pgdn", "pgup", "aster", "any", "exit", "top", "bottom", "pound", "none",
};

// Any count, a few beyond the table at both ends.
std::int16_t Count(ByteReader& in) { return static_cast<std::int16_t>(in.Byte() % 72 - 2); }

kv::InputForm ReadForm(ByteReader& in, bool& accents) {
  kv::InputForm form;
  const std::uint8_t flags = in.Byte();
  form.stayInField = (flags & 1) != 0;
  accents = (flags & 2) != 0;
  form.clearScreen = (flags & 4) != 0;
  const bool ownTabOrder = (flags & 8) != 0;
  form.fieldCount = Count(in);
  for (int i = 1; i <= form.fieldCount && i <= kv::MaxFormFields; ++i) {
    kv::InputField& f = form.fields[i];
    f.column = static_cast<std::int16_t>(in.Byte() - 4);
    f.row = static_cast<std::int16_t>(in.Byte() % 32 - 2);
    f.width = static_cast<std::int16_t>(in.Byte() - 4);
    f.attribute = in.Byte();
    f.editable = in.Bit();
    f.text = in.Take(in.Byte() % 90);
    if (ownTabOrder) form.tabOrder[i] = Count(in);
  }
  form.screenAttribute = in.Byte();
  form.startField = Count(in);
  form.exitKeyCount = static_cast<std::int16_t>(in.Byte() % 13 - 1);
  for (int i = 1; i <= form.exitKeyCount && i <= kv::MaxExitKeys; ++i) {
    form.exitKeyNames[i] = ExitKeyNames[in.Byte() % ExitKeyNames.size()];
  }
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  ByteReader in(data, size);
  bool accents = false;
  kv::InputForm form = ReadForm(in, accents);
  kv::MemoryConsole console;
  kv::ScriptedKeyboard keys;
  keys.Type(in.Rest());
  kv::LineEditor editor(console, keys);
  editor.AccentsEnabled = accents;
  try {
    for (;;) {
      const std::size_t before = keys.Pending();
      editor.EditForm(form);
      Require(console.WhereX() >= 1 && console.WhereX() <= kv::ScreenColumns,
              "the cursor column is on the screen");
      Require(console.WhereY() >= 1 && console.WhereY() <= kv::ScreenRows, "the cursor row is on the screen");
      bool named = form.exitKey.empty();
      for (int i = 1; i <= form.exitKeyCount && i <= kv::MaxExitKeys; ++i) {
        named = named || form.exitKeyNames[i] == form.exitKey;
      }
      Require(named, "a form ends on Enter or on one of its own exit keys");
      if (keys.Pending() == before) break;  // a form with nothing to edit reads no key
    }
  } catch (const kv::KeyboardExhausted&) {
  }
  return 0;
}

// The keys that can end a form besides Enter, bound to names.  The caller
// lists names in the form; the editor reports the one whose key ended it.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "base/table.h"
#include "lineedit/input_form.h"

namespace kv {

// An exit-key name and one key (character, scan code) it stands for.
struct ExitKeyBinding {
  Text10 name;
  std::uint8_t character = 0;  // 0 for an extended key
  std::uint8_t scanCode = 0;   // 0 for an ordinary character
};

inline constexpr int ExitKeyBindingCount = 11;

// A name may have more than one binding: it stands for each of their keys.
extern const Table1<ExitKeyBinding, ExitKeyBindingCount> ExitKeyBindings;

// Leaves in form.exitKey the first of the form's exit-key names that the
// key (character, scan code) stands for, or an empty text.
void MatchExitKey(InputForm& form, std::uint8_t character, std::uint8_t scanCode);

}  // namespace kv

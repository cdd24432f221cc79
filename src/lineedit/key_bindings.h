// Named keys that can end a form besides Enter.  The caller lists names in
// the form; the editor reports the one whose key ended it.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "base/table.h"
#include "lineedit/input_form.h"

namespace kv {

struct NamedKey {
  Text10 name;
  std::uint8_t character = 0;  // 0 for an extended key
  std::uint8_t scanCode = 0;   // 0 for an ordinary character
};

inline constexpr int NamedKeyCount = 11;

// A name may stand in more than one entry: it is bound to each entry's key.
extern const Table1<NamedKey, NamedKeyCount> NamedKeys;

// Leaves in form.exitKey the first of the form's exit-key names that the
// key (character, scan code) stands for, or an empty text.
void MatchExitKey(InputForm& form, std::uint8_t character, std::uint8_t scanCode);

}  // namespace kv

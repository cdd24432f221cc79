// The editor of input forms.  Its only state between calls is whether
// accent composition is on.
#pragma once

#include <cstdint>

#include "lineedit/input_form.h"
#include "terminal/console.h"

namespace kv {

class LineEditor {
 public:
  LineEditor(Console& console, Keyboard& keyboard) : console_(console), keyboard_(keyboard) {}

  // Draws the form, lets the user edit it, returns on Enter or an exit key.
  void EditForm(InputForm& form);

  // One key as (character, scan code): an extended key is (0, scan code).
  void ReadKeyPair(std::uint8_t& character, std::uint8_t& scanCode);

  bool AccentsEnabled = false;

 private:
  Console& console_;
  Keyboard& keyboard_;
};

}  // namespace kv

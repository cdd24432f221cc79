// The error of one turn: raised by the step that fails, shown by the mode
// and cleared when the next turn starts.  Only the first error's text is
// meant to reach the screen, so steps check ErrorFlag before they run.
#pragma once

#include "base/short_string.h"

namespace kv {

struct TurnError {
  bool ErrorFlag = false;
  Text80 ErrorText;

  void Clear() {
    ErrorFlag = false;
    ErrorText.Clear();
  }
};

}  // namespace kv

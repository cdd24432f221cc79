// Everything the program keeps for the whole run, grouped by the floor that
// owns it.  The menu lends each mode its view of these parts.
#pragma once

#include <cstdint>

#include "base/turn_error.h"
#include "lineedit/line_editor.h"
#include "modes/mode_context.h"
#include "modes/mode_layout.h"
#include "morphology/engine.h"
#include "platform/services.h"
#include "terminal/console.h"

namespace kv {

// The outside world as the program sees it.
struct Platform {
  Console& console;
  Keyboard& keyboard;
  Clock& clock;
  Random& random;
  Pause& pause;
  TextFile& dictionaryFile;
};

// The menu's own state: the choice read last, and the text mode to go
// back to at the end.
struct MenuState {
  char MenuChoice = 0;
  std::int16_t SavedTextMode = 0;
};

struct ProgramState {
  explicit ProgramState(const Platform& p) : platform(p), editor(p.console, p.keyboard) {}
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  // The view of the program that a mode works with.
  ModeContext ModeView() {
    return ModeContext{platform.console,
                       platform.keyboard,
                       platform.random,
                       editor,
                       lexicon,
                       work,
                       error,
                       control,
                       layout,
                       forms};
  }

  Platform platform;

  MenuState menu;
  ModeLayout layout;  // of the mode chosen last

  Lexicon lexicon;  // built at start-up, read-only afterwards
  WorkingRecords work;
  TurnError error;
  ModeControl control;
  ModeForms forms;
  LineEditor editor;
};

}  // namespace kv

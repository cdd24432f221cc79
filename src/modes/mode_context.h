// What a mode works with.  Each part is owned by the program and lives for
// the whole run; a mode borrows them for as long as the user stays in it.
#pragma once

#include "base/turn_error.h"
#include "lineedit/input_form.h"
#include "lineedit/line_editor.h"
#include "modes/mode_layout.h"
#include "morphology/engine.h"
#include "platform/services.h"
#include "terminal/console.h"

namespace kv {

// The two input forms every mode sets up when it starts.
struct ModeForms {
  InputForm KeywordForm;
  InputForm AnswerLineForm;
};

// What the user asked for at a pause: QuitRequested leaves the mode, and
// the menu clears it before the next choice.
struct ModeControl {
  bool QuitRequested = false;
  char LastKey = 0;
};

struct ModeContext {
  Console& console;
  Keyboard& keyboard;
  Random& random;
  LineEditor& editor;
  const Lexicon& lexicon;
  WorkingRecords& work;
  TurnError& error;
  ModeControl& control;
  const ModeLayout& layout;
  ModeForms& forms;
};

}  // namespace kv

// Everything the program keeps for the whole run, in one object that is
// handed to whatever needs it.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/system.h"
#include "lineedit/input_form.h"
#include "lineedit/line_editor.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"
#include "shell/dictionary.h"
#include "shell/rafsi_index.h"
#include "shell/short_string.h"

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

struct ProgramState {
  explicit ProgramState(const Platform& p) : platform(p), editor(p.console, p.keyboard) {}
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  Platform platform;

  // Shell: errors, requests to leave a mode, the last keys read.
  bool ErrorFlag = false;
  Text80 ErrorText;
  bool QuitRequested = false;
  char LastKey = 0;
  char MenuChoice = 0;
  std::int16_t SavedTextMode = 0;

  // The screen layout the menu hands to each mode.
  std::int16_t InputTopRow = 0;
  std::int16_t AnswerRow = 0;
  std::int16_t ListTopRow = 0;
  std::int16_t ListMaxShown = 0;

  // Built at start-up, read-only afterwards.
  Dictionary dictionary;
  RafsiIndex rafsiIndex;
  ClusterTables clusters;

  // The word-form engine's working records, reused by every turn.
  TanruRecord tanru;
  CandidateList candidates;
  Text80 TypedWord;
  std::int16_t TypedWordScore = 0;
  std::int16_t LujvoFormedCount = 0;
  Text80 LetterPattern;

  // The modes' shared layout value and forms.
  std::int16_t TanruLineReserve = 0;
  InputForm keywordForm;
  InputForm answerLineForm;

  LineEditor editor;
};

}  // namespace kv

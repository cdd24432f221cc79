#include "lineedit/input_form.h"
#include "modes/mode_screen.h"
#include "modes/modes.h"
#include "morphology/translation.h"
#include "shell/text_utils.h"

namespace kv {

namespace {

constexpr int TypedLujvoWidth = 79;

// Draws the mode's screen and reads one lujvo into state.TypedWord; "*" is
// the way out.  The word keeps its letter case and leading blanks.
void AskLujvoToTranslate(ProgramState& state) {
  Console& console = state.platform.console;
  console.ClearScreen();
  console.WriteLine("        TRANSLATE LUJVO TO ENGLISH KEYWORDS");
  console.WriteLine();
  console.WriteLine("Enter the lojban lujvo to be translated (* to end): ");
  console.WriteLine();
  state.TypedWord = ReadAnswerLine(state, TypedLujvoWidth);
  if (state.TypedWord == "*") state.QuitRequested = true;
  console.WriteLine();
}

void TranslateLujvoTurn(ProgramState& state) {
  Console& console = state.platform.console;
  state.TypedWordScore = 0;
  AskLujvoToTranslate(state);
  if (state.QuitRequested) return;
  if (!state.ErrorFlag) {
    TranslateLujvo(state.clusters, state.dictionary, state.rafsiIndex, state.TypedWord, state.LetterPattern,
                   state.tanru, state.candidates, state.TypedWordScore, state.LujvoFormedCount,
                   state.ErrorFlag, state.ErrorText);
  }
  if (!state.ErrorFlag) {
    ShowRafsiLine(console, state.tanru);
    ShowEnglishLine(console, state.tanru);
  } else {
    WriteScreenLine(console, state.ErrorText);
  }
}

}  // namespace

void RunTranslateLujvo(ProgramState& state) { RunModeTurns(state, TranslateLujvoTurn); }

}  // namespace kv

/*
 * Reads a lujvo and shows the rafsi and English keywords it is made of, or the error text if that
 * fails. The word passes through mode.work.TypedWord to TranslateLujvo, and the tanru in mode.work
 * is then displayed.
 */
#include "base/text_utils.h"
#include "lineedit/input_form.h"
#include "modes/mode_screen.h"
#include "modes/mode_turns.h"
#include "modes/modes.h"
#include "morphology/translation.h"

namespace kv {

namespace {

constexpr int TypedLujvoWidth = 79;

// Draws the mode's screen and reads one lujvo into mode.work.TypedWord; "*" is
// the way out.  The word keeps its letter case and leading blanks.
void AskLujvoToTranslate(ModeContext& mode) {
  Console& console = mode.console;
  console.ClearScreen();
  console.WriteLine("        TRANSLATE LUJVO TO ENGLISH KEYWORDS");
  console.WriteLine();
  console.WriteLine("Enter the lojban lujvo to be translated (* to end): ");
  console.WriteLine();
  mode.work.TypedWord = ReadAnswerLine(mode.console, mode.editor, mode.forms.answerLineForm, TypedLujvoWidth);
  // ReadAnswerLine has removed trailing blanks, so "*" followed by blanks also leaves, but a blank
  // before it does not.
  if (mode.work.TypedWord == "*") mode.control.QuitRequested = true;
  console.WriteLine();
}

void TranslateLujvoTurn(ModeContext& mode) {
  Console& console = mode.console;
  mode.work.TypedWordScore = 0;
  AskLujvoToTranslate(mode);
  if (mode.control.QuitRequested) return;
  if (!mode.error.ErrorFlag) {
    TranslateLujvo(mode.lexicon, mode.work, mode.error);
  }
  // The flag is tested again because TranslateLujvo may have set it since the first test.
  if (!mode.error.ErrorFlag) {
    ShowRafsiLine(console, mode.work.tanru);
    ShowEnglishLine(console, mode.work.tanru);
  } else {
    WriteScreenLine(console, mode.error.ErrorText);
  }
}

}  // namespace

void RunTranslateLujvo(ModeContext& mode) { RunModeTurns(mode, TranslateLujvoTurn); }

}  // namespace kv

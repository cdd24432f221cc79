#include "modes/translation_drill.h"

#include "lineedit/input_form.h"
#include "modes/drill_draws.h"
#include "modes/feedback_messages.h"
#include "modes/mode_screen.h"
#include "modes/modes.h"
#include "morphology/scoring.h"
#include "shell/text_utils.h"

namespace kv {

namespace {

void TranslationDrillTurn(ProgramState& state) {
  Console& console = state.platform.console;
  if (!DrawTanruThatFormsLujvo(state, TranslationDrillTitle)) return;
  // This drill never shows an error: a keyword the lookup missed still
  // counts as drawn, and the verdict compares the panes with it.
  FormAllLujvo(state.clusters, state.tanru, state.candidates, state.TypedWord, state.TypedWordScore,
               state.LujvoFormedCount);

  console.ClearScreen();
  console.WriteLine(TranslationDrillTitle);
  console.WriteLine();
  ShowBestLujvo(console, state.candidates, state.ListTopRow);
  AskTranslationKeywords(state);
  console.GotoXY(1, state.InputTopRow + state.TanruLineReserve + 1);
  const int n = state.platform.random.Below(FeedbackMessageCount) + 1;
  if (state.QuitRequested) return;

  if (TranslationIsRight(state.keywordForm, state.tanru)) {
    WriteScreenLine(console, FeedbackMessages.CorrectMessages[n]);
  } else {
    WriteScreenLine(console, FeedbackMessages.WrongMessages[n]);
    ShowEnglishLine(console, state.tanru);
  }
}

}  // namespace

void AskTranslationKeywords(ProgramState& state) {
  Console& console = state.platform.console;
  ClearInputFields(state.keywordForm);
  state.editor.AccentsEnabled = true;
  console.WriteLine("Enter English keywords for lujvo.  Use TABs between items.  Use \"*\" to exit.");
  DrawPaneSeparators(console, state.InputTopRow);
  state.editor.EditForm(state.keywordForm);
  console.WriteLine();
  if (state.keywordForm.fields[1].text == "*") state.QuitRequested = true;
}

bool TranslationIsRight(const InputForm& keywordForm, const TanruRecord& tanru) {
  int matches = 0;
  int mismatches = 0;
  for (int k = 1; k <= KeywordPaneCount; ++k) {
    const Text80 typed = ToUpper(TrimRight(keywordForm.fields[k].text));
    const Text80 wanted = ToUpper(TrimRight(tanru.Components[k].Keyword));
    if (typed == wanted) {
      ++matches;
    } else {
      ++mismatches;
    }
  }
  return mismatches == 0 && matches == KeywordPaneCount;
}

void RunTranslationDrill(ProgramState& state) { RunModeTurns(state, TranslationDrillTurn); }

}  // namespace kv

#include "modes/translation_drill.h"

#include "base/text_utils.h"
#include "lineedit/input_form.h"
#include "modes/feedback_messages.h"
#include "modes/mode_screen.h"
#include "modes/mode_turns.h"
#include "modes/modes.h"
#include "modes/random_tanru.h"
#include "morphology/scoring.h"

namespace kv {

namespace {

void TranslationDrillTurn(ModeContext& mode) {
  Console& console = mode.console;
  if (!DrawTanruThatFormsLujvo(mode, TranslationDrillTitle)) return;
  // This drill never shows an error: a keyword the lookup missed still
  // counts as drawn, and the verdict compares the panes with it.
  FormAllLujvo(mode.lexicon.clusters, mode.work.tanru, mode.work.candidates, mode.work.TypedWord,
               mode.work.TypedWordScore, mode.work.LujvoFormedCount);

  console.ClearScreen();
  console.WriteLine(TranslationDrillTitle);
  console.WriteLine();
  ShowBestLujvo(console, mode.work.candidates, mode.layout.ListTopRow);
  AskTranslationKeywords(mode);
  console.GotoXY(1, mode.layout.InputTopRow + TanruLineReserve + 1);
  const int n = mode.random.Below(FeedbackMessageCount) + 1;
  if (mode.control.QuitRequested) return;

  if (TranslationIsRight(mode.forms.keywordForm, mode.work.tanru)) {
    WriteScreenLine(console, FeedbackMessages.CorrectMessages[n]);
  } else {
    WriteScreenLine(console, FeedbackMessages.WrongMessages[n]);
    ShowEnglishLine(console, mode.work.tanru);
  }
}

}  // namespace

void AskTranslationKeywords(ModeContext& mode) {
  Console& console = mode.console;
  ClearInputFields(mode.forms.keywordForm);
  mode.editor.AccentsEnabled = true;
  console.WriteLine("Enter English keywords for lujvo.  Use TABs between items.  Use \"*\" to exit.");
  DrawPaneSeparators(console, mode.layout.InputTopRow);
  mode.editor.EditForm(mode.forms.keywordForm);
  console.WriteLine();
  if (mode.forms.keywordForm.fields[1].text == "*") mode.control.QuitRequested = true;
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

void RunTranslationDrill(ModeContext& mode) { RunModeTurns(mode, TranslationDrillTurn); }

}  // namespace kv

/*
 * Runs the drill that shows the best lujvo of a random tanru and asks for its English keywords.
 * The lujvo must be formed before the screen is drawn, since ShowBestLujvo takes it from the
 * candidate list. The typed panes are then compared with the tanru, whose keywords are shown only
 * after a wrong answer.
 */
#include "modes/translation_drill.h"

#include "base/text_utils.h"
#include "lineedit/input_form.h"
#include "modes/feedback_messages.h"
#include "modes/mode_screen.h"
#include "modes/mode_turns.h"
#include "modes/modes.h"
#include "modes/random_tanru.h"
#include "morphology/formation.h"

namespace kv {

namespace {

void TranslationDrillTurn(ModeContext& mode) {
  Console& console = mode.console;
  if (!DrawTanruThatFormsLujvo(mode, TranslationDrillTitle)) return;
  // This drill never shows an error: a keyword the lookup missed still
  // counts as drawn, and the verdict compares the panes with it.
  FormAllLujvo(mode.lexicon.clusters, mode.work.Tanru, mode.work.Candidates, mode.work.TypedWord,
               mode.work.TypedWordScore, mode.work.LujvoFormedCount);

  console.ClearScreen();
  console.WriteLine(TranslationDrillTitle);
  console.WriteLine();
  ShowBestLujvo(console, mode.work.Candidates, mode.layout.ListTopRow);
  AskTranslationKeywords(mode);
  // With InputTopRow 10 the verdict goes on row 14, below the two rows of panes.
  console.GotoXY(1, mode.layout.InputTopRow + TanruLineReserve + 1);
  // Drawn before the quit test, so leaving uses up a random number just as answering does.
  const int n = mode.random.Below(FeedbackMessageCount) + 1;
  if (mode.control.QuitRequested) return;

  if (TranslationIsRight(mode.forms.KeywordForm, mode.work.Tanru)) {
    WriteScreenLine(console, FeedbackMessages.CorrectMessages[n]);
  } else {
    WriteScreenLine(console, FeedbackMessages.WrongMessages[n]);
    ShowEnglishLine(console, mode.work.Tanru);
  }
}

}  // namespace

void AskTranslationKeywords(ModeContext& mode) {
  EditKeywordPanes(mode, "Enter English keywords for lujvo.  Use TABs between items.  Use \"*\" to exit.");
}

// All six places are compared in order. For a tanru of two keywords, panes 3 to 6 must be empty,
// which relies on the components beyond Count being empty too.
bool TranslationIsRight(const InputForm& keywordForm, const TanruRecord& tanru) {
  int matches = 0;
  int mismatches = 0;
  for (int k = 1; k <= KeywordPaneCount; ++k) {
    // Letter case and trailing blanks do not count, but leading blanks do.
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

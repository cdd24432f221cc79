/*
 * Runs the drill that shows a random tanru and asks for its best lujvo. A turn draws a tanru,
 * reads the answer into TypedWord, forms the possible lujvo while scoring that answer, and then
 * shows a verdict above the list. The steps share mode.work, so the answer must be read before
 * FormAllLujvo is called with it.
 */
#include "modes/lujvo_drill.h"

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

constexpr int AnswerWidth = 30;

// Writes the tanru text from the cursor down, padded with empty rows to
// TanruLineReserve + 1 rows; returns how many rows it had to break onto.
int WriteTanruBlock(Console& console, const TanruRecord& tanru) {
  const std::vector<Text255> lines = KeywordLines(tanru);
  const int lineCount = static_cast<int>(lines.size()) - 1;
  for (int i = 0; i < lineCount; ++i) WriteScreenLine(console, lines[static_cast<std::size_t>(i)]);
  // KeywordLines gives at least one line, so there is a last one to take. One line is written with
  // three empty rows after it and gives 0; two lines are written with two empty rows and give 1.
  Text255 line = lines.back();
  for (int i = lineCount; i <= TanruLineReserve; ++i) {
    WriteScreenLine(console, line);
    line.Clear();
  }
  return lineCount;
}

void LujvoDrillTurn(ModeContext& mode) {
  Console& console = mode.console;
  // On false QuitRequested is already set, so returning ends the mode without another pause.
  if (!DrawTanruThatFormsLujvo(mode, LujvoDrillTitle)) return;

  console.ClearScreen();
  AskBestLujvo(mode);

  // JudgeLujvo takes 0 as not formed; the reset keeps the previous turn's score out of this
  // verdict.
  mode.work.TypedWordScore = 0;
  if (!mode.error.ErrorFlag) {
    FormAllLujvo(mode.lexicon.clusters, mode.work.Tanru, mode.work.Candidates, mode.work.TypedWord,
                 mode.work.TypedWordScore, mode.work.LujvoFormedCount);
  }
  // Drawn whatever follows, so that the draws do not depend on the verdict.
  const int n = mode.random.Below(FeedbackMessageCount) + 1;

  if (mode.error.ErrorFlag) {
    console.GotoXY(1, DrillErrorRow);
    WriteScreenLine(console, mode.error.ErrorText);
    return;
  }
  const CandidateList& list = mode.work.Candidates;
  const LujvoVerdict verdict = JudgeLujvo(mode.work.TypedWordScore, list.Scores[1], list.Scores[5]);
  console.GotoXY(1, mode.layout.AnswerRow + 2);
  WriteScreenLine(console, LujvoDrillMessage(verdict, n, list.Words[1]));
  ShowPossibilities(console, list, mode.work.LujvoFormedCount, mode.layout.ListTopRow,
                    mode.layout.ListMaxShown);
}

}  // namespace

void AskBestLujvo(ModeContext& mode) {
  Console& console = mode.console;
  console.WriteLine(LujvoDrillTitle);
  console.WriteLine();
  console.WriteLine("For this tanru:");
  const int extraRows = WriteTanruBlock(console, mode.work.Tanru);

  // With AnswerRow 6, a tanru on one row puts the prompt on row 5, and one on two rows puts it on
  // row 6. The verdict stays on row 8 either way.
  console.GotoXY(1, mode.layout.AnswerRow - 1 + extraRows);
  console.Write("Enter the best lujvo: ");
  mode.work.TypedWord = ReadAnswerLine(mode.console, mode.editor, mode.forms.AnswerLineForm, AnswerWidth);
}

void RunLujvoDrill(ModeContext& mode) { RunModeTurns(mode, LujvoDrillTurn); }

}  // namespace kv

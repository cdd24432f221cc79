#include "modes/lujvo_drill.h"

#include "lineedit/input_form.h"
#include "modes/drill_draws.h"
#include "modes/feedback_messages.h"
#include "modes/mode_screen.h"
#include "modes/modes.h"
#include "morphology/scoring.h"
#include "shell/text_utils.h"

namespace kv {

namespace {

constexpr int AnswerWidth = 30;
constexpr std::size_t TanruLineLimit = ScreenColumns;

// Writes the tanru text from the cursor down, padded with empty rows to
// TanruLineReserve + 1 rows; returns how many rows it had to break onto.
int WriteTanruBlock(ProgramState& state) {
  Console& console = state.platform.console;
  const TanruRecord& tanru = state.tanru;
  Text255 line;
  int lineCount = 0;
  for (int k = 1; k <= tanru.Count; ++k) {
    const Text20& keyword = tanru.Components[k].Keyword;
    if (keyword.size() + line.size() + 3 > TanruLineLimit) {
      WriteScreenLine(console, line);
      ++lineCount;
      line.Clear();
    }
    if (k == 1) {
      line = keyword;
    } else {
      line.Append(" + ");
      line.Append(keyword);
    }
  }
  for (int i = lineCount; i <= state.TanruLineReserve; ++i) {
    WriteScreenLine(console, line);
    line.Clear();
  }
  return lineCount;
}

void LujvoDrillTurn(ProgramState& state) {
  Console& console = state.platform.console;
  if (!DrawTanruThatFormsLujvo(state, LujvoDrillTitle)) return;

  console.ClearScreen();
  AskBestLujvo(state);

  state.TypedWordScore = 0;
  if (!state.ErrorFlag) {
    FormAllLujvo(state.clusters, state.tanru, state.candidates, state.TypedWord, state.TypedWordScore,
                 state.LujvoFormedCount);
  }
  // Drawn whatever follows, so that the draws do not depend on the verdict.
  const int n = state.platform.random.Below(FeedbackMessageCount) + 1;

  if (state.ErrorFlag) {
    console.GotoXY(1, DrillErrorRow);
    WriteScreenLine(console, state.ErrorText);
    return;
  }
  const CandidateList& list = state.candidates;
  const LujvoVerdict verdict = JudgeLujvo(state.TypedWordScore, list.Scores[1], list.Scores[5]);
  console.GotoXY(1, state.AnswerRow + 2);
  WriteScreenLine(console, LujvoDrillMessage(verdict, n, list.Words[1]));
  ShowPossibilities(console, list, state.LujvoFormedCount, state.ListTopRow, state.ListMaxShown);
}

}  // namespace

void AskBestLujvo(ProgramState& state) {
  Console& console = state.platform.console;
  console.WriteLine(LujvoDrillTitle);
  console.WriteLine();
  console.WriteLine("For this tanru:");
  const int extraRows = WriteTanruBlock(state);

  console.GotoXY(1, state.AnswerRow - 1 + extraRows);
  console.Write("Enter the best lujvo: ");
  state.TypedWord = ReadAnswerLine(state, AnswerWidth);
}

void RunLujvoDrill(ProgramState& state) { RunModeTurns(state, LujvoDrillTurn); }

}  // namespace kv

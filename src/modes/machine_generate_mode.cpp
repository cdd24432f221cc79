#include <array>
#include <string_view>

#include "base/text_utils.h"
#include "lineedit/input_form.h"
#include "modes/mode_screen.h"
#include "modes/mode_turns.h"
#include "modes/modes.h"
#include "morphology/generation.h"

namespace kv {

namespace {

// Lets the user fill the six panes and moves the non-empty ones, in pane
// order and in capitals, into the tanru; "*" alone in the first pane is
// the way out and nothing else is looked at.
void AskKeywordsToCombine(ModeContext& mode) {
  mode.console.ClearScreen();
  EditKeywordPanes(mode, "Enter English keywords.  Use TABs between items.  Use \"*\" to exit.");
  if (mode.control.QuitRequested) return;
  InputForm& form = mode.forms.KeywordForm;
  std::array<std::string_view, KeywordPaneCount> panes;
  for (int i = 1; i <= KeywordPaneCount; ++i) {
    InputField& pane = form.fields[i];
    if (!pane.text.empty()) pane.text = ToUpper(pane.text);
    panes[static_cast<std::size_t>(i - 1)] = pane.text;
  }
  TakeKeywords(panes, mode.work.Tanru, mode.error);
}

void MachineGenerateTurn(ModeContext& mode) {
  Console& console = mode.console;
  AskKeywordsToCombine(mode);
  if (mode.control.QuitRequested) return;
  GenerateLujvo(mode.lexicon, mode.work, mode.error);
  if (!mode.error.ErrorFlag) {
    ShowPossibilities(console, mode.work.Candidates, mode.work.LujvoFormedCount, mode.layout.ListTopRow,
                      mode.layout.ListMaxShown);
  } else {
    // At the cursor: column 1 of the row below the pane where editing ended.
    WriteScreenLine(console, mode.error.ErrorText);
  }
}

}  // namespace

void RunMachineGenerate(ModeContext& mode) { RunModeTurns(mode, MachineGenerateTurn); }

}  // namespace kv

#include <array>
#include <string_view>

#include "lineedit/input_form.h"
#include "modes/mode_screen.h"
#include "modes/modes.h"
#include "morphology/generation.h"
#include "shell/text_utils.h"

namespace kv {

namespace {

// Lets the user fill the six panes and moves the non-empty ones, in pane
// order and in capitals, into the tanru; "*" alone in the first pane is
// the way out and nothing else is looked at.
void AskKeywordsToCombine(ProgramState& state) {
  Console& console = state.platform.console;
  InputForm& form = state.keywordForm;
  ClearInputFields(form);
  console.ClearScreen();
  state.editor.AccentsEnabled = true;
  console.WriteLine("Enter English keywords.  Use TABs between items.  Use \"*\" to exit.");
  DrawPaneSeparators(console, state.InputTopRow);
  state.editor.EditForm(form);
  console.WriteLine();
  if (form.fields[1].text == "*") {
    state.QuitRequested = true;
    return;
  }
  std::array<std::string_view, KeywordPaneCount> panes;
  for (int i = 1; i <= KeywordPaneCount; ++i) {
    InputField& pane = form.fields[i];
    if (!pane.text.empty()) pane.text = ToUpper(pane.text);
    panes[static_cast<std::size_t>(i - 1)] = pane.text;
  }
  TakeKeywords(panes, state.tanru, state.ErrorFlag, state.ErrorText);
}

void MachineGenerateTurn(ProgramState& state) {
  Console& console = state.platform.console;
  AskKeywordsToCombine(state);
  if (state.QuitRequested) return;
  GenerateLujvo(state.clusters, state.dictionary, state.tanru, state.candidates, state.TypedWord,
                state.TypedWordScore, state.LujvoFormedCount, state.ErrorFlag, state.ErrorText);
  if (!state.ErrorFlag) {
    ShowPossibilities(console, state.candidates, state.LujvoFormedCount, state.ListTopRow,
                      state.ListMaxShown);
  } else {
    // At the cursor: column 1 of the row below the pane where editing ended.
    WriteScreenLine(console, state.ErrorText);
  }
}

}  // namespace

void RunMachineGenerate(ProgramState& state) { RunModeTurns(state, MachineGenerateTurn); }

}  // namespace kv

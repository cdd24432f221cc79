/*
 * Sets up the input forms the modes share and draws their common displays. ResetModeForms places
 * the panes once per mode, and ReadAnswerLine moves the answer line to the cursor before each
 * edit. The displays write at the cursor or at a row the caller passes, and most full lines go
 * through WriteScreenLine, which keeps a line of exactly 80 characters from leaving an empty row
 * behind it.
 */
#include "modes/mode_screen.h"

#include "base/short_string.h"
#include "base/text_utils.h"
#include "lineedit/input_form.h"

namespace kv {

namespace {

constexpr std::string_view PaneSeparator = " + ";

void SetModeFormDefaults(InputForm& form, std::int16_t fieldCount) {
  // Starting from a fresh form drops the texts and positions the previous mode left in it.
  form = InputForm{};
  form.stayInField = true;
  form.fieldCount = fieldCount;
  form.clearScreen = false;
  form.screenAttribute = ModeFieldAttribute;
  form.startField = 0;
  form.exitKeyCount = 0;
  form.tabOrder[1] = 0;
}

void WriteCandidate(Console& console, const CandidateList& list, int g) {
  console.Write(list.Words[g]);
  console.Write('=');
  console.WriteInt(list.Scores[g]);
  console.Write(' ');
}

}  // namespace

void ResetModeForms(ModeForms& forms, std::int16_t inputTopRow) {
  InputForm& keywords = forms.keywordForm;
  SetModeFormDefaults(keywords, KeywordPaneCount);
  for (int i = 1; i <= KeywordPaneCount; ++i) {
    InputField& field = keywords.fields[i];
    // Three panes go on each row, 23 columns apart: 20 for the pane and 3 for the separator. Pane
    // 5 thus lands on the second row at column 24.
    field.row = static_cast<std::int16_t>(inputTopRow + (i - 1) / 3);
    field.column = static_cast<std::int16_t>(1 + 23 * ((i - 1) % 3));
    field.width = KeywordPaneWidth;
    field.attribute = ModeFieldAttribute;
    field.editable = true;
    field.text.Clear();
  }

  // Where the answer line goes and how wide it is are set before each edit.
  InputForm& answer = forms.answerLineForm;
  SetModeFormDefaults(answer, 1);
  answer.fields[1].attribute = ModeFieldAttribute;
  answer.fields[1].editable = true;
}

void DrawPaneSeparators(Console& console, int topRow) {
  // These are the columns just after panes that start at 1, 24 and 47 and are 20 wide, so they
  // must change together with the layout in ResetModeForms.
  for (int column : {21, 44, 67}) {
    console.GotoXY(column, topRow);
    console.Write(PaneSeparator);
  }
  for (int column : {21, 44}) {
    console.GotoXY(column, topRow + 1);
    console.Write(PaneSeparator);
  }
}

void WriteScreenLine(Console& console, std::string_view text) {
  // The column has to be read before the write moves the cursor.
  const int startColumn = console.WhereX();
  console.Write(text);
  // From column 1, 80 characters give 80 % 80 = 0 and no line end follows. An empty text at column
  // 1 would also give 0, so it is excluded; otherwise an empty row could not be written.
  const bool endedInLastColumn =
      !text.empty() && (startColumn - 1 + static_cast<int>(text.size())) % ScreenColumns == 0;
  if (!endedInLastColumn) console.WriteLine();
}

void ShowRafsiLine(Console& console, const TanruRecord& tanru) {
  console.WriteLine("Rafsi:");
  for (int i = 1; i <= tanru.Count; ++i) {
    console.Write(' ');
    console.Write(tanru.Components[i].Rafsi[1]);
  }
}

void ShowEnglishLine(Console& console, const TanruRecord& tanru) {
  // The first line end closes the line ShowRafsiLine leaves open, the second leaves an empty row.
  console.WriteLine();
  console.WriteLine();
  console.WriteLine("English:");
  Text255 line;
  if (tanru.Count >= 1) line = tanru.Components[1].Keyword;
  for (int i = 2; i <= tanru.Count; ++i) {
    const Text20& keyword = tanru.Components[i].Keyword;
    // The separator counts towards the width: after 60 characters a keyword of 17 still fits,
    // making 80, while one of 18 starts a new line.
    if (keyword.size() + line.size() + PaneSeparator.size() > ScreenColumns) {
      WriteScreenLine(console, line);
      line = PaneSeparator;
    } else {
      line.Append(PaneSeparator);
    }
    line.Append(keyword);
  }
  WriteScreenLine(console, line);
}

void ShowBestLujvo(Console& console, const CandidateList& list, int listTopRow) {
  console.GotoXY(1, listTopRow);
  WriteScreenLine(console, list.Words[1]);
}

void ShowPossibilities(Console& console, const CandidateList& list, std::int16_t lujvoFormedCount,
                       int listTopRow, int listMaxShown) {
  console.GotoXY(1, listTopRow);
  // With 32 places, 1 to 16 go down the left column and 17 to 32 down the right, 17 being level
  // with 1. An odd number gives the right column the extra place.
  const int half = listMaxShown / 2;
  console.Write("*************** Possibilities: ");
  console.WriteInt(lujvoFormedCount);
  console.WriteLine(" ****************");
  for (int g = 1; g <= half; ++g) {
    if (g > list.Count) break;
    console.GotoXY(1, listTopRow + g);
    WriteCandidate(console, list, g);
  }
  for (int g = half + 1; g <= listMaxShown; ++g) {
    if (g > list.Count) break;
    console.GotoXY(RightListColumn, listTopRow + g - half);
    WriteCandidate(console, list, g);
  }
}

Text80 ReadAnswerLine(Console& console, LineEditor& editor, InputForm& form, std::int16_t width) {
  InputField& field = form.fields[1];
  field.text.Clear();
  field.width = width;
  // The field starts where the prompt ended, so nothing may move the cursor between the prompt and
  // this call.
  field.row = static_cast<std::int16_t>(console.WhereY());
  field.column = static_cast<std::int16_t>(console.WhereX());
  ClearInputFields(form);
  editor.EditForm(form);
  console.WriteLine();
  return TrimRight(field.text);
}

}  // namespace kv

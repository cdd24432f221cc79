/*
 * Draws a form and then runs its key loop until Enter or a listed exit key ends it. Each key is
 * read as a character and scan code pair, offered to the exit keys first, and otherwise handed to
 * one editing or movement routine working on a shared EditSession. Those routines change the text
 * and the logical cursor; the loop then places the screen cursor, which the next overtyped
 * character relies on. The console attribute found on entry is put back on both ways out.
 */
#include "lineedit/line_editor.h"

#include <algorithm>

#include "lineedit/accent_composition.h"
#include "lineedit/cursor_movement.h"
#include "lineedit/edit_session.h"
#include "lineedit/key_bindings.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

inline constexpr int IndicatorColumn = 60;
inline constexpr int IndicatorRow = 24;

std::uint8_t LowByte(std::int16_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

int TextLength(const InputField& field) { return static_cast<int>(field.text.length()); }

// Rewrites the current field from the cursor to its last cell: the text's
// characters where it has them, blanks after its end.
void RedrawFromCursor(EditSession& s) {
  const InputField& field = s.Current();
  const int width = FieldWidth(field);
  // In a form that stays in the field the cursor can rest at width + 1, where no cell is left to
  // draw.
  if (s.cursorPos > width) return;
  Text80 cells;
  for (int i = s.cursorPos; i <= width; ++i) {
    cells.Append(i <= TextLength(field) ? field.text.At1(i) : ' ');
  }
  s.PlaceCursor();
  s.console.Write(cells.view());
}

void DrawForm(const EditSession& s) {
  for (int slot = 1; slot <= s.slotCount; ++slot) {
    const InputField* field = s.FieldInSlot(slot);
    if (field == nullptr) continue;
    // Works on a padded copy, so the blanks cover what stood on the screen without entering the
    // field's text.
    Text80 shown = field->text;
    while (static_cast<int>(shown.length()) < FieldWidth(*field)) shown.Append(' ');
    s.console.GotoXY(FieldColumn(*field), FieldRow(*field));
    s.console.SetTextAttr(LowByte(field->attribute));
    s.console.Write(shown.view());
  }
}

// Without an editable field the form ends after drawing; the cursor rests
// on the first cell of the start field, or of the field in the last slot.
void EndWithoutEditing(const EditSession& s) {
  const InputField* field = nullptr;
  if (s.form.startField >= 1 && s.form.startField <= s.slotCount) {
    // startField is a field number, not a slot, so the tab order is bypassed here.
    field = &s.form.fields[s.form.startField];
  } else {
    field = s.FieldInSlot(s.slotCount);
  }
  if (field == nullptr) return;
  s.console.GotoXY(FieldColumn(*field), FieldRow(*field));
  s.console.SetTextAttr(LowByte(field->attribute));
}

// Translates startField, a field number, into its slot: with tab order 3, 1, 2 and startField 1
// the result is slot 2. A start field that is a label, out of range or absent from the order gives
// way to the first editable slot. 0 means there is none, which EditForm has ruled out before
// calling.
int FirstSlot(const EditSession& s) {
  const int start = s.form.startField;
  if (start >= 1 && start <= s.slotCount && s.form.fields[start].editable) {
    for (int slot = 1; slot <= s.slotCount; ++slot) {
      if (s.order[slot] == start) return slot;
    }
  }
  for (int slot = 1; slot <= s.slotCount; ++slot) {
    if (s.EditableSlot(slot)) return slot;
  }
  return 0;
}

void ToggleInsert(EditSession& s) {
  // The indicator is drawn in the form's screen attribute; the attribute in use must return
  // afterwards, or further typing would take the wrong colour.
  const std::uint8_t saved = s.console.TextAttr();
  s.console.SetTextAttr(LowByte(s.form.screenAttribute));
  s.insertMode = !s.insertMode;
  s.console.GotoXY(IndicatorColumn, IndicatorRow);
  s.console.Write(s.insertMode ? "INS" : "   ");
  // Writing the indicator moved the screen cursor away from the field.
  s.PlaceCursor();
  s.console.SetTextAttr(saved);
}

void TypeCharacter(EditSession& s, char c) {
  InputField& field = s.Current();
  const int width = FieldWidth(field);
  if (s.cursorPos > width) {
    s.Beep();
    return;
  }
  if (!s.insertMode) {
    if (s.cursorPos > TextLength(field)) {
      field.text.Append(c);
    } else {
      field.text[s.cursorPos - 1] = c;
    }
    // Needs no PlaceCursor: the screen cursor already stands on this cell from the previous key.
    s.console.Write(c);
  } else {
    field.text.Insert(static_cast<std::size_t>(s.cursorPos - 1), c);
    // Inserting into a full field pushes its last character out: width 5, "abcde" and X at
    // position 3 give "abXcde", cut to "abXcd".
    if (TextLength(field) > width) field.text.Erase(static_cast<std::size_t>(width));
    RedrawFromCursor(s);
  }
  // At the last cell of a form that does not stay in the field, this moves on to the next editable
  // field.
  CursorRight(s);
}

void Backspace(EditSession& s) {
  // At position 1, CursorLeft would go to the previous field, which stayInField forbids.
  if (s.cursorPos == 1 && s.form.stayInField) {
    s.Beep();
    return;
  }
  CursorLeft(s);
  // Stepping back into a field that is not full lands just past its text. With "abc" in width 5
  // the cursor is at 4, and this second step puts it on the 'c' to be erased.
  if (s.cursorPos > TextLength(s.Current()) && TextLength(s.Current()) > 0) CursorLeft(s);
  InputField& field = s.Current();
  if (!field.text.empty()) {
    field.text.Erase(static_cast<std::size_t>(s.cursorPos - 1));
    s.PlaceCursor();
    RedrawFromCursor(s);
  }
}

void DeleteUnderCursor(EditSession& s) {
  s.Current().text.Erase(static_cast<std::size_t>(s.cursorPos - 1));
  RedrawFromCursor(s);
}

void DeleteToEnd(EditSession& s) {
  InputField& field = s.Current();
  // Keeps what stands before the cursor: position 3 in "abcde" leaves "ab".
  if (s.cursorPos <= TextLength(field)) field.text.Truncate(static_cast<std::size_t>(s.cursorPos - 1));
  const int width = FieldWidth(field);
  if (s.cursorPos > width) return;
  Text80 blanks;
  for (int i = s.cursorPos; i <= width; ++i) blanks.Append(' ');
  s.PlaceCursor();
  s.console.Write(blanks.view());
}

void Finish(EditSession& s) {
  s.finished = true;
  // Set before ToggleInsert, which saves and restores the attribute it finds.
  s.console.SetTextAttr(LowByte(s.form.screenAttribute));
  if (s.insertMode) ToggleInsert(s);
}

// One key that is no exit key.  Returns false when the key does nothing at
// all, so that the cursor is not placed again.
bool HandleKey(EditSession& s, bool accentsEnabled, std::uint8_t character, std::uint8_t scanCode) {
  if (character != 0) {
    switch (static_cast<char>(character)) {
      case keychar::Enter: Finish(s); return true;
      case keychar::Backspace: Backspace(s); return true;
      case keychar::Tab:
        NextField(s);
        // NextField keeps the old position as far as the new field allows; Tab starts at the first
        // cell instead, so the screen column must be computed again.
        s.cursorPos = 1;
        s.Recompute();
        return true;
      default: break;
    }
    // While accents are enabled, a marker character is never typed as text: it accents a letter or
    // beeps.
    const int marker = accentsEnabled ? AccentMarkerNumber(static_cast<char>(character)) : 0;
    if (marker != 0) {
      ComposeAccent(s, marker);
    } else {
      TypeCharacter(s, static_cast<char>(character));
    }
    return true;
  }
  switch (scanCode) {
    case scan::ShiftTab:
      PreviousField(s);
      s.cursorPos = 1;
      s.Recompute();
      return true;
    case scan::Ins: ToggleInsert(s); return true;
    case scan::Del: DeleteUnderCursor(s); return true;
    case scan::Up: FieldAbove(s); return true;
    case scan::Down: FieldBelow(s); return true;
    case scan::Left: CursorLeft(s); return true;
    case scan::Right: CursorRight(s); return true;
    case scan::Home:
      s.cursorPos = 1;
      s.Recompute();
      return true;
    case scan::End: EndOfField(s); return true;
    case scan::CtrlLeft: WordLeft(s); return true;
    case scan::CtrlRight: WordRight(s); return true;
    case scan::CtrlEnd: DeleteToEnd(s); return true;
    default: return false;
  }
}

}  // namespace

void LineEditor::ReadKeyPair(std::uint8_t& character, std::uint8_t& scanCode) {
  character = keyboard_.ReadKey();
  // Character 0 announces an extended key whose scan code follows as a second read. Ordinary
  // characters get scan code 0, the form in which the exit-key bindings hold them.
  scanCode = character == 0 ? keyboard_.ReadKey() : 0;
}

void LineEditor::EditForm(InputForm& form) {
  const std::uint8_t entryAttribute = console_.TextAttr();
  if (form.clearScreen) {
    console_.SetTextAttr(LowByte(form.screenAttribute));
    console_.ClearScreen();
  }
  EditSession s(form, console_);
  DrawForm(s);
  s.insertMode = false;
  if (!s.AnyEditable()) {
    EndWithoutEditing(s);
    console_.SetTextAttr(entryAttribute);
    return;
  }
  // AnyEditable held, so the slot is not 0 and Current() has a field to return.
  s.EnterSlot(FirstSlot(s));
  s.cursorPos = 1;
  s.Recompute();
  s.PlaceCursor();

  while (!s.finished) {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
    ReadKeyPair(character, scanCode);
    // MatchExitKey is skipped when no names are listed, so a name left from an earlier call must
    // be cleared here.
    form.exitKey.Clear();
    if (form.exitKeyCount > 0) {
      MatchExitKey(form, character, scanCode);
      // Leaves before HandleKey, so a '*' bound through a listed "aster" ends the form and is not
      // typed into the field.
      if (!form.exitKey.empty()) break;
    }
    if (HandleKey(s, AccentsEnabled, character, scanCode)) s.PlaceCursor();
  }
  console_.SetTextAttr(entryAttribute);
}

}  // namespace kv

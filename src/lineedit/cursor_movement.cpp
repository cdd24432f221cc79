#include "lineedit/cursor_movement.h"

#include <algorithm>

namespace kv {
namespace {

// The cursor may not pass the text's end nor the field's last cursor cell.
void HoldCursorInField(EditSession& s) {
  const InputField& field = s.Current();
  const int highest = std::min<int>(static_cast<int>(field.text.length()) + 1, s.LastCursorCell(field));
  s.cursorPos = static_cast<std::int16_t>(std::clamp<int>(s.cursorPos, 1, highest));
}

// Steps the slot by +1 or -1, wrapping, until it holds an editable field.
// At most one lap, so a form without an editable field cannot hang it.
void StepToEditable(EditSession& s, int direction) {
  int slot = s.currentSlot;
  for (int tries = 0; tries < s.slotCount; ++tries) {
    slot += direction;
    if (slot > s.slotCount) slot = 1;
    if (slot < 1) slot = s.slotCount;
    if (s.EditableSlot(slot)) {
      s.EnterSlot(slot);
      HoldCursorInField(s);
      s.Recompute();
      return;
    }
  }
}

bool IsBlank(char c) { return c == ' '; }

// A word starts under the cursor: a blank before it and none under it.
bool AtWordStart(const EditSession& s) {
  const Text80& text = s.Current().text;
  return IsBlank(text.At1(s.cursorPos - 1)) && !IsBlank(text.At1(s.cursorPos));
}

// Up and Down share the choice of the field; only the side and the
// starting row differ.
void FieldVertically(EditSession& s, bool above) {
  const InputField& current = s.Current();
  const int currentRow = FieldRow(current);
  const int currentColumn = FieldColumn(current);
  int chosenSlot = 0;
  int chosenRow = above ? 0 : 9999;
  int chosenColumn = 0;
  for (int slot = 1; slot <= s.slotCount; ++slot) {
    if (!s.EditableSlot(slot)) continue;
    const InputField& field = *s.FieldInSlot(slot);
    const int row = FieldRow(field);
    const int column = FieldColumn(field);
    if (above ? row >= currentRow : row <= currentRow) continue;
    const bool nearerRow = above ? row > chosenRow : row < chosenRow;
    if (nearerRow || (row == chosenRow && column <= currentColumn && column > chosenColumn)) {
      chosenSlot = slot;
      chosenRow = row;
      chosenColumn = column;
    }
  }
  if (chosenSlot == 0) return;
  const int targetColumn = currentColumn + s.cursorPos - 1;
  s.EnterSlot(chosenSlot);
  s.cursorPos = static_cast<std::int16_t>(targetColumn - FieldColumn(s.Current()) + 1);
  HoldCursorInField(s);
  s.Recompute();
}

}  // namespace

void NextField(EditSession& s) { StepToEditable(s, +1); }

void PreviousField(EditSession& s) { StepToEditable(s, -1); }

void EndOfField(EditSession& s) {
  const InputField& field = s.Current();
  const int length = static_cast<int>(field.text.length());
  s.cursorPos = static_cast<std::int16_t>(length < FieldWidth(field) ? length + 1 : s.LastCursorCell(field));
  s.Recompute();
}

void CursorLeft(EditSession& s) {
  if (s.cursorPos > 1) {
    --s.cursorPos;
    s.Recompute();
    return;
  }
  PreviousField(s);
  EndOfField(s);
}

void CursorRight(EditSession& s) {
  const InputField& field = s.Current();
  if (s.cursorPos > static_cast<int>(field.text.length()) || s.cursorPos >= s.LastCursorCell(field)) {
    s.cursorPos = 1;
    s.Recompute();
    NextField(s);
    return;
  }
  ++s.cursorPos;
  s.Recompute();
}

void FieldAbove(EditSession& s) { FieldVertically(s, true); }

void FieldBelow(EditSession& s) { FieldVertically(s, false); }

void WordLeft(EditSession& s) {
  if (s.cursorPos <= 1) return;
  do {
    CursorLeft(s);
  } while (s.cursorPos != 1 && !AtWordStart(s));
}

void WordRight(EditSession& s) {
  if (s.cursorPos > static_cast<int>(s.Current().text.length())) return;
  // With fields that are all full and hold no blank, the steps would wrap
  // from field to field for ever; back where it began, the search stops.
  const int startSlot = s.currentSlot;
  const int startPos = s.cursorPos;
  do {
    CursorRight(s);
    if (s.currentSlot == startSlot && s.cursorPos == startPos) return;
  } while (s.cursorPos <= static_cast<int>(s.Current().text.length()) && !AtWordStart(s));
}

}  // namespace kv

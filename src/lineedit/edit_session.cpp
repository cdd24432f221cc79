/*
 * Keeps the editing position and turns the form's raw numbers into ones that fit the screen and
 * the tables. The constructor fixes the slot order once; lookups then go from slot to field number
 * to field, with nullptr for an empty slot. After EnterSlot or a change of cursorPos, cursorRow
 * and cursorColumn are stale until Recompute runs, and PlaceCursor sends those two to the console
 * as they are.
 */
#include "lineedit/edit_session.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

int FieldRow(const InputField& field) { return std::clamp<int>(field.row, 1, ScreenRows); }

int FieldColumn(const InputField& field) { return std::clamp<int>(field.column, 1, ScreenColumns); }

int FieldWidth(const InputField& field) {
  // A field in the last column gets width 1, whatever width the form asks for.
  return std::clamp<int>(field.width, 1, ScreenColumns + 1 - FieldColumn(field));
}

EditSession::EditSession(InputForm& f, Console& c) : form(f), console(c) {
  slotCount = static_cast<std::int16_t>(std::clamp<int>(form.fieldCount, 0, MaxFormFields));
  // The first entry alone decides; a later 0 only makes its own slot empty.
  const bool natural = form.tabOrder[1] == 0;
  for (int slot = 1; slot <= slotCount; ++slot) {
    const int number = natural ? slot : form.tabOrder[slot];
    order[slot] = (number >= 1 && number <= slotCount) ? static_cast<std::int16_t>(number) : std::int16_t{0};
  }
}

InputField* EditSession::FieldInSlot(int slot) const {
  if (slot < 1 || slot > slotCount || order[slot] == 0) return nullptr;
  return &form.fields[order[slot]];
}

bool EditSession::EditableSlot(int slot) const {
  const InputField* field = FieldInSlot(slot);
  return field != nullptr && field->editable;
}

bool EditSession::AnyEditable() const {
  for (int slot = 1; slot <= slotCount; ++slot) {
    if (EditableSlot(slot)) return true;
  }
  return false;
}

InputField& EditSession::Current() const {
  InputField* field = FieldInSlot(currentSlot);
  // The editor enters only slots that hold a field; were that ever broken,
  // the program stops with a message instead of writing through nullptr.
  if (field == nullptr) throw std::logic_error("the line editor is in a slot that holds no field");
  return *field;
}

int EditSession::LastCursorCell(const InputField& field) const {
  return FieldWidth(field) + (form.stayInField ? 1 : 0);
}

void EditSession::EnterSlot(int slot) {
  // Must come first, since Current() finds the field through currentSlot.
  currentSlot = static_cast<std::int16_t>(slot);
  console.SetTextAttr(static_cast<std::uint8_t>(Current().attribute & 0xFF));
}

void EditSession::Recompute() {
  const InputField& field = Current();
  cursorRow = static_cast<std::int16_t>(FieldRow(field));
  // Column 10 with cursorPos 3 gives 12.
  cursorColumn = static_cast<std::int16_t>(FieldColumn(field) + cursorPos - 1);
}

void EditSession::PlaceCursor() const { console.GotoXY(cursorColumn, cursorRow); }

void EditSession::Beep() const { console.Bell(); }

}  // namespace kv

// The working state of one call of EditForm: the tab order in use, the
// field being edited, the cursor within it and the edit mode.  Nothing of
// it outlives the call.
//
// The form's own numbers are the caller's promise (field count, widths,
// positions, tab order).  A broken promise must not take the editor off the
// screen or out of a table, so every number is read through the clamping
// accessors below, and a tab-order entry that names no field leaves its
// slot empty: drawn as nothing and never entered.
#pragma once

#include <cstdint>

#include "base/table.h"
#include "lineedit/input_form.h"
#include "terminal/console.h"

namespace kv {

// The field's place and size as the editor uses them: the row and column
// held on the screen, the width held to what fits on the row from there.
int FieldRow(const InputField& field);
int FieldColumn(const InputField& field);
int FieldWidth(const InputField& field);

struct EditSession {
  EditSession(InputForm& form, Console& console);

  InputForm& form;
  Console& console;

  // Slots in use: fieldCount held to 0..MaxFormFields.
  std::int16_t slotCount = 0;
  // Field number of each slot; 0 for an entry that names no field.
  Table1<std::int16_t, MaxFormFields> order{};

  std::int16_t currentSlot = 0;
  std::int16_t cursorPos = 1;
  std::int16_t cursorRow = 1;
  std::int16_t cursorColumn = 1;
  bool insertMode = false;
  bool finished = false;

  // The field in a slot, or nullptr when the slot is out of range or empty.
  [[nodiscard]] InputField* FieldInSlot(int slot) const;
  [[nodiscard]] bool EditableSlot(int slot) const;
  [[nodiscard]] bool AnyEditable() const;

  // The field being edited; only valid while currentSlot is an editable slot.
  [[nodiscard]] InputField& Current() const;

  // width + 1 when the cursor may rest just after a full field, else width.
  [[nodiscard]] int LastCursorCell(const InputField& field) const;

  // Makes the slot current: its field's attribute becomes the console's.
  void EnterSlot(int slot);
  // cursorRow and cursorColumn from the current field and cursorPos.
  void Recompute();
  void PlaceCursor() const;
  void Beep() const;
};

}  // namespace kv

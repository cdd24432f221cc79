// Moving the cursor within the current field and between the editable
// fields of a form.  The operations change the session's slot and cursor
// (and, on a change of field, the console's attribute); they never place
// the screen cursor, which the key loop does after each key.
#pragma once

#include "lineedit/edit_session.h"

namespace kv {

void NextField(EditSession& s);      // Tab
void PreviousField(EditSession& s);  // Shift-Tab
void EndOfField(EditSession& s);     // End
void CursorLeft(EditSession& s);     // Left
void CursorRight(EditSession& s);    // Right
void FieldAbove(EditSession& s);     // Up
void FieldBelow(EditSession& s);     // Down
void WordLeft(EditSession& s);       // Ctrl-Left
void WordRight(EditSession& s);      // Ctrl-Right

}  // namespace kv

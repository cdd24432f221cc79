// The cursor operations on the working state of one EditForm call: along
// the tab order, within a field, by screen geometry, and by words.
#include "lineedit/cursor_movement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lineedit/edit_session.h"
#include "support/form_builders.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::Ext;
using test::Field;
using test::Form;
using test::FormRun;
using test::Label;
using test::SixPanes;

using Move = void (*)(EditSession&);

struct Session {
  explicit Session(const InputForm& f) : form(f), s(form, console) {}

  // Puts the cursor on a cell of a field, as the editor would stand there.
  void At(int field, int pos) {
    // The session walks the form by tab slots, so the field number has to be looked up in order. A
    // field that stands in no slot would leave the cursor in the slot it was in.
    for (int slot = 1; slot <= s.slotCount; ++slot) {
      if (s.order[slot] == field) {
        s.EnterSlot(slot);
        break;
      }
    }
    // Positions count from 1, and the one just after the text is its length plus 1. At itself does
    // not hold pos to the text: one case starts in cell 15 of ten letters.
    s.cursorPos = static_cast<std::int16_t>(pos);
    s.Recompute();
  }
  [[nodiscard]] int FieldNumber() const { return s.order[s.currentSlot]; }

  // The session is built on the console and the form, and members are initialised in the order
  // they are declared, so both must stay above s. The form is a copy: a test that changes a text
  // in mid-run has to change t.form, not the form it passed in.
  MemoryConsole console;
  InputForm form;
  EditSession s;
};

struct MoveCase {
  const char* name;
  int field, pos;
  Move move;
  int wantField, wantPos;
};

// Checks the landing cell, the screen cell it stands for and the attribute.
void ExpectMove(Session& t, const MoveCase& c) {
  SCOPED_TRACE(c.name);
  t.At(c.field, c.pos);
  c.move(t.s);
  EXPECT_EQ(t.FieldNumber(), c.wantField);
  EXPECT_EQ(t.s.cursorPos, c.wantPos);
  const InputField& field = t.form.fields[c.wantField];
  EXPECT_EQ(t.s.cursorRow, field.row);
  // Position 1 lies on the field's own column, hence the minus 1: cell 3 of a field at column 10
  // is screen column 12.
  EXPECT_EQ(t.s.cursorColumn, field.column + c.wantPos - 1);
  // Only the low byte of the field's attribute is expected on the console.
  EXPECT_EQ(t.console.TextAttr(), field.attribute & 0xFF);
}

TEST(CursorMovement, SixPanes) {
  InputForm form = SixPanes(10);
  // Ten letters everywhere put the end of each text at cell 11, the cell expected when a move is
  // stopped by the text or goes round to the end of a field.
  for (int i = 1; i <= 6; ++i) form.fields[i].text = "abcdefghij";
  Session t(form);
  const MoveCase cases[] = {
      {"up from 6", 6, 1, FieldAbove, 3, 1},
      {"up from 5", 5, 1, FieldAbove, 2, 1},
      {"up from 4", 4, 1, FieldAbove, 1, 1},
      {"down from 3", 3, 1, FieldBelow, 6, 1},
      {"down from 2", 2, 1, FieldBelow, 5, 1},
      {"down from 1", 1, 1, FieldBelow, 4, 1},
      {"up from the upper row", 2, 4, FieldAbove, 2, 4},
      {"down from the lower row", 5, 4, FieldBelow, 5, 4},
      {"up keeps the screen column", 6, 6, FieldAbove, 3, 6},
      {"down stops after the text", 3, 15, FieldBelow, 6, 11},
      {"tab from 6", 6, 1, NextField, 1, 1},
      {"shift-tab from 1", 1, 1, PreviousField, 6, 1},
      {"next field keeps the cell", 1, 5, NextField, 2, 5},
      {"left in the first cell of the first field", 1, 1, CursorLeft, 6, 11},
      {"right at the end of the last field", 6, 11, CursorRight, 1, 1},
      {"left within a field", 2, 5, CursorLeft, 2, 4},
      {"right within a field", 2, 5, CursorRight, 2, 6},
  };
  for (const MoveCase& c : cases) ExpectMove(t, c);

  // With two letters left, the cell after the text is 3, so a cursor coming from cell 6 or 5 is
  // pulled back to it.
  t.form.fields[3].text = "ab";
  ExpectMove(t, {"up onto a short text", 6, 6, FieldAbove, 3, 3});
  ExpectMove(t, {"next field onto a short text", 2, 5, NextField, 3, 3});
}

// Up and down choose differently within the nearest row. Up from field 2, at column 20, finds
// fields at columns 5 and 8 and takes the one at 8; column 20 lies beyond its text, so the cursor
// rests in cell 6. Down from field 1, at column 10, takes field 6 at column 12, though field 7 in
// the same row starts at column 2.
TEST(CursorMovement, VerticalChoiceOnRaggedRows) {
  // Field 1 at column 10 of row 6; rows 3, 5, 8 and 9 hold the others.
  InputForm form = Form({Field(10, 6, 5, "abcde"), Field(20, 5, 5, "abcde"), Field(30, 5, 5, "abcde"),
                         Field(5, 3, 5, "abcde"), Field(8, 3, 5, "abcde"), Field(12, 8, 5, "abcde"),
                         Field(2, 8, 5, "abcde"), Field(11, 9, 5, "abcde")});
  Session t(form);
  const MoveCase cases[] = {
      {"up: the row's first field starts further right, so it is taken", 1, 3, FieldAbove, 2, 1},
      {"up: the rightmost field starting at or left of the current", 2, 1, FieldAbove, 5, 6},
      {"down: the first field of the nearest row, though it starts right", 1, 1, FieldBelow, 6, 1},
      {"down: the nearest row only", 7, 1, FieldBelow, 8, 1},
      {"up from the top row", 4, 2, FieldAbove, 4, 2},
  };
  for (const MoveCase& c : cases) ExpectMove(t, c);
}

// The label counts as field 2, so the lower field is number 3, and it lies in the nearer row, so
// the vertical moves must pass over it too. The two fields differ in attribute, which lets
// ExpectMove notice a move that forgets to switch it.
TEST(CursorMovement, LabelBetweenTwoFieldsIsSkipped) {
  InputForm form =
      Form({Field(5, 5, 6, "abc", 0x1A), Label(5, 6, "------", 0x0F), Field(5, 7, 6, "xyz", 0x2B)});
  Session t(form);
  const MoveCase cases[] = {
      {"tab", 1, 1, NextField, 3, 1},
      {"tab wraps", 3, 1, NextField, 1, 1},
      {"shift-tab", 3, 1, PreviousField, 1, 1},
      {"shift-tab wraps", 1, 1, PreviousField, 3, 1},
      {"right at the end of the text", 1, 4, CursorRight, 3, 1},
      {"left in the first cell", 3, 1, CursorLeft, 1, 4},
      {"down", 1, 2, FieldBelow, 3, 2},
      {"up", 3, 2, FieldAbove, 1, 2},
  };
  for (const MoveCase& c : cases) ExpectMove(t, c);
}

TEST(CursorMovement, OneFieldForm) {
  Session t(Form({Field(3, 20, 10, "abcd")}));
  const MoveCase cases[] = {
      {"right at the end of the text goes back to the first cell", 1, 5, CursorRight, 1, 1},
      {"left in the first cell goes to the end of the text", 1, 1, CursorLeft, 1, 5},
      {"up does nothing", 1, 3, FieldAbove, 1, 3},
      {"down does nothing", 1, 3, FieldBelow, 1, 3},
  };
  for (const MoveCase& c : cases) ExpectMove(t, c);

  // Tab and Shift-Tab, as keys, come back to the first cell.
  for (std::uint8_t key : {std::uint8_t{'\t'}, std::uint8_t{0}}) {
    SCOPED_TRACE(key == 0 ? "shift-tab" : "tab");
    InputForm form = Form({Field(3, 20, 10, "abcd")});
    FormRun run;
    const std::string press = key == 0 ? Ext(scan::ShiftTab) : std::string(1, '\t');
    // End puts the cursor behind the d, so the x shows where the key took it: in the first cell it
    // overwrites the a and gives xbcd.
    run.Edit(form, Ext(scan::End) + press + "x");
    EXPECT_EQ(form.fields[1].text.str(), "xbcd");
  }
}

// The field is three cells wide. If the cursor may stay behind a full field, the last cell is 4,
// otherwise 3; a shorter text ends at its length plus 1 either way, as "ab" does at 3.
TEST(CursorMovement, EndOfFieldAndTheLastCursorCell) {
  struct Case {
    bool stayInField;
    const char* text;
    int wantPos;
  };
  const Case cases[] = {
      {true, "abc", 4}, {false, "abc", 3}, {true, "ab", 3},     {false, "ab", 3},
      {true, "", 1},    {false, "", 1},    {true, "abcdef", 4}, {false, "abcdef", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.stayInField ? " staying" : " moving on"));
    Session t(Form({Field(1, 1, 3, c.text)}, c.stayInField));
    t.At(1, 1);
    EndOfField(t.s);
    EXPECT_EQ(t.s.cursorPos, c.wantPos);
    EXPECT_EQ(t.s.cursorColumn, c.wantPos);
  }
}

// A word starts at a letter that follows a blank or opens the text. Left goes to the start of the
// current word, or from there to the one before: 5 to 4, then 4 to 1 in "ab cd". Right without a
// further word ends behind the text, blanks included, so "ab " gives 4.
TEST(CursorMovement, WordsWithinAField) {
  struct Case {
    const char* text;
    int pos;
    Move move;
    int wantPos;
  };
  const Case cases[] = {
      {"ab cd", 5, WordLeft, 4},    {"ab cd", 4, WordLeft, 1},   {"ab cd", 1, WordLeft, 1},
      {"ab cd", 1, WordRight, 4},   {"ab cd", 4, WordRight, 6},  {"ab cd", 6, WordRight, 6},
      {"ab   cd", 1, WordRight, 6}, {"ab   cd", 7, WordLeft, 6}, {"ab   cd", 8, WordLeft, 6},
      {" ab", 1, WordRight, 2},     {" ab", 3, WordLeft, 2},     {"ab ", 1, WordRight, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.pos) +
                 (c.move == WordLeft ? " left" : " right"));
    Session t(Form({Field(1, 1, 20, c.text)}));
    t.At(1, c.pos);
    c.move(t.s);
    EXPECT_EQ(t.FieldNumber(), 1);
    EXPECT_EQ(t.s.cursorPos, c.wantPos);
  }
}

// In the first row the cursor cannot rest behind the full "abc", so the search goes on into field
// 2. It does not stop at the d in cell 1 but at the f in cell 4. Where cell 4 of field 1 is
// allowed, the search ends there.
TEST(CursorMovement, WordRightAcrossFields) {
  struct Case {
    const char* name;
    bool stayInField;
    const char* text1;
    const char* text2;
    int wantField, wantPos;
  };
  const Case cases[] = {
      {"wraps from a full field into the next word", false, "abc", "de fg", 2, 4},
      {"stops in an empty next field", false, "abc", "", 2, 1},
      {"stays in its field when the cursor may rest after it", true, "abc", "de fg", 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session t(Form({Field(1, 1, 3, c.text1), Field(10, 1, 10, c.text2)}, c.stayInField));
    t.At(1, 1);
    WordRight(t.s);
    EXPECT_EQ(t.FieldNumber(), c.wantField);
    EXPECT_EQ(t.s.cursorPos, c.wantPos);
  }
}

// The search has to notice that it has come round, and it leaves the cursor in the cell it started
// from.
TEST(CursorMovement, WordRightWithoutAWordStartAnywhereStops) {
  // Full fields without a blank: the steps would go round the form for ever.
  Session t(Form({Field(1, 1, 3, "abc"), Field(10, 1, 4, "defg")}, false));
  t.At(1, 2);
  WordRight(t.s);
  EXPECT_EQ(t.FieldNumber(), 1);
  EXPECT_EQ(t.s.cursorPos, 2);
}

TEST(CursorMovement, NoFieldToEditIsRefusedNotWrittenThrough) {
  // Tab order entry 2 names no field: its slot is empty.
  InputForm form = Form({Field(1, 1, 3, "abc"), Field(10, 1, 4, "defg")});
  form.tabOrder[1] = 1;
  form.tabOrder[2] = 9;
  Session t(form);
  // A new session has no current field yet, so Current has to throw rather than hand out a
  // reference to something that is no field.
  EXPECT_THROW((void)t.s.Current(), std::logic_error);  // before any slot is entered
  t.At(1, 1);
  EXPECT_EQ(t.s.Current().text.str(), "abc");
  // The refusal comes on entering the slot, before any edit could reach a field that does not
  // exist.
  EXPECT_THROW(t.s.EnterSlot(2), std::logic_error);
}

}  // namespace
}  // namespace kv

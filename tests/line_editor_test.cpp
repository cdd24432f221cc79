// EditForm on the in-memory console: drawing, the editing keys, insert mode
// and its indicator, what survives between calls, and forms whose numbers
// break the caller's limits.
#include "lineedit/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/form_builders.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::Ext;
using test::Field;
using test::Form;
using test::FormRun;
using test::kBackspace;
using test::kEscape;
using test::kTab;
using test::Label;
using test::Padded;

// The three attributes differ from each other, so a cell or a restored setting that took the wrong
// one shows up.
constexpr std::int16_t kAttr1 = 0x70;
constexpr std::int16_t kAttr2 = 0x1E;
constexpr std::uint8_t kCallerAttr = 0x0A;

// Two fields on row 5: width 3 at column 1, width 5 at column 11.
struct EditCase {
  // The wanted column counts from the left of the screen. In field 1 the cells are columns 1 to 3,
  // so 4 means the cursor stands just after a full field; 11 is the first cell of field 2.
  const char* name;
  bool stayInField;
  const char* text1;
  const char* text2;
  std::int16_t startField;
  std::string keys;
  const char* want1;
  const char* want2;
  int wantColumn;
  int wantBells;
};

TEST(EditFormKeys, EditsTextsScreenCursorAndBells) {
  const std::string del = Ext(scan::Del), ins = Ext(scan::Ins), end = Ext(scan::End);
  const std::string right = Ext(scan::Right), home = Ext(scan::Home);
  const std::string ctrlEnd = Ext(scan::CtrlEnd), shiftTab = Ext(scan::ShiftTab);
  // The flag after the name decides what a full field does. When true, "abcd" in width 3 keeps
  // "abc", beeps for the d and leaves the cursor at column 4. When false, the c already moves the
  // cursor to column 11, so in "abcde" the d and e land in field 2, and backspace there can step
  // back and delete the c.
  const EditCase cases[] = {
      {"three letters fill the field", true, "", "", 0, "abc", "abc", "", 4, 0},
      {"a fourth letter is refused", true, "", "", 0, "abcd", "abc", "", 4, 1},
      {"backspace after a full field", true, "", "", 0, "abcd" + kBackspace, "ab", "", 3, 1},
      {"three letters carry on to the next field", false, "", "", 0, "abc", "abc", "", 11, 0},
      {"backspace from the next field", false, "", "", 0, "abc" + kBackspace, "ab", "", 3, 0},
      {"typing flows into the next field", false, "", "", 0, "abcde", "abc", "de", 13, 0},
      {"backspace in the first cell beeps", true, "", "xy", 2, kBackspace, "", "xy", 11, 1},
      {"backspace in the first cell of an empty field beeps", true, "", "", 2, kBackspace, "", "", 11, 1},
      {"backspace into an empty field only moves", false, "", "xy", 2, kBackspace, "", "xy", 1, 0},
      {"backspace into a shorter field deletes its last letter", false, "ab", "xy", 2, kBackspace, "a", "xy",
       2, 0},
      {"backspace deletes the letter before the cursor", true, "abc", "", 0, right + right + kBackspace, "ac",
       "", 2, 0},
      {"del after the text deletes nothing", true, "ab", "", 0, end + del, "ab", "", 3, 0},
      {"del in the middle", true, "abc", "", 0, right + del, "ac", "", 2, 0},
      {"del in the first cell of a full field", true, "abc", "", 0, del, "bc", "", 1, 0},
      {"ctrl-end from the middle", true, "abc", "", 0, right + ctrlEnd, "a", "", 2, 0},
      {"ctrl-end after the text", true, "ab", "", 0, end + ctrlEnd, "ab", "", 3, 0},
      {"insert in a full field drops its last letter", true, "abc", "", 0, ins + "x", "xab", "", 2, 0},
      {"insert in the middle", true, "", "ab", 2, right + ins + "x", "", "axb", 13, 0},
      {"insert after a full field beeps", true, "abc", "", 0, end + ins + "x", "abc", "", 4, 1},
      {"insert on the last cell moves on", false, "abc", "", 0, right + right + ins + "x", "abx", "", 11, 0},
      {"overwrite in the middle", true, "abc", "", 0, right + "x", "axc", "", 3, 0},
      {"escape is typed like a letter", true, "", "", 0, kEscape + "a",
       "\x1b"
       "a",
       "", 3, 0},
      {"typed blanks stay, trailing ones too", true, "", "", 2, "a  ", "", "a  ", 14, 0},
      {"home goes to the first cell", true, "abc", "", 0, end + home + "x", "xbc", "", 2, 0},
      {"tab starts the next field at its first cell", true, "ab", "xyz", 0, end + kTab, "ab", "xyz", 11, 0},
      {"shift-tab starts the previous field at its first cell", true, "ab", "xyz", 2, end + shiftTab, "ab",
       "xyz", 1, 0},
      {"an unknown extended key does nothing", true, "ab", "", 0, Ext(scan::F5) + "x", "xb", "", 2, 0},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fields are numbered from 1 in the order listed here, so the first one is form.fields[1]; a
    // start field of 0 means the first editable one.
    InputForm form = Form({Field(1, 5, 3, c.text1, kAttr1), Field(11, 5, 5, c.text2, kAttr2)}, c.stayInField);
    form.startField = c.startField;
    FormRun run;
    // Set before the call so that the check after it can tell whether EditForm puts the caller's
    // attribute back.
    run.console.SetTextAttr(kCallerAttr);
    // Edit ends the typed keys with Enter unless its third argument is false. Without a key that
    // ends the call, the editor would read past the script, which throws.
    run.Edit(form, c.keys);

    EXPECT_EQ(form.fields[1].text.str(), c.want1);
    EXPECT_EQ(form.fields[2].text.str(), c.want2);
    // The screen is padded to the field's width while the text is not: "ab" in width 3 shows a
    // blank in column 3.
    EXPECT_EQ(run.Cells(1, 5, 3), Padded(c.want1, 3));
    EXPECT_EQ(run.Cells(11, 5, 5), Padded(c.want2, 5));
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(run.console.Cell(col, 5).attribute, kAttr1);
    for (int col = 11; col <= 15; ++col) EXPECT_EQ(run.console.Cell(col, 5).attribute, kAttr2);
    EXPECT_EQ(run.console.WhereX(), c.wantColumn);
    EXPECT_EQ(run.console.WhereY(), 5);
    EXPECT_EQ(run.console.BellCount(), c.wantBells);
    EXPECT_EQ(run.console.TextAttr(), kCallerAttr);
    // Enter is not a named exit key, so the name stays empty.
    EXPECT_TRUE(form.exitKey.empty());
  }
}

// Every key of the editor's table, given by its codes as the keyboard
// delivers them, on the six keyword panes that all hold "ab cd": an X typed
// after the key shows where the key left the cursor.
TEST(EditFormKeys, EachKeyOfTheTableReachesItsAction) {
  struct Case {
    const char* name;
    std::int16_t startField;
    std::string keys;
    int wantField;
    const char* wantText;
  };
  // The panes stand in two rows of three: Up leads from 5 to 2 and Down from 2 to 5. Left from the
  // first cell enters pane 4 after its last letter, so X is added there, while Tab and Shift-Tab
  // enter at the first cell and X replaces the a. Ctrl-Left and Ctrl-Right both stop at the c,
  // which X then replaces.
  const Case cases[] = {
      {"Tab", 5, "\t", 6, "Xb cd"},
      {"Shift-Tab", 5, Ext(0x0F), 4, "Xb cd"},
      {"Ins", 5, Ext(0x52), 5, "Xab cd"},
      {"Del", 5, Ext(0x53), 5, "X cd"},
      {"Up", 5, Ext(0x48), 2, "Xb cd"},
      {"Down", 2, Ext(0x50), 5, "Xb cd"},
      {"Left", 5, Ext(0x4B), 4, "ab cdX"},
      {"Right", 5, Ext(0x4D), 5, "aX cd"},
      {"End", 5, Ext(0x4F), 5, "ab cdX"},
      {"End, Home", 5, Ext(0x4F) + Ext(0x47), 5, "Xb cd"},
      {"Ctrl-Left", 5, Ext(0x4F) + Ext(0x73), 5, "ab Xd"},
      {"Ctrl-Right", 5, Ext(0x74), 5, "ab Xd"},
      {"Ctrl-End", 5, Ext(0x4D) + Ext(0x75), 5, "aX"},
      {"PgDn is no editing key", 5, Ext(0x51), 5, "Xb cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form = test::SixPanes(10);
    // With the same text in all six panes, a letter that lands in the wrong one shows as a change
    // there.
    for (int i = 1; i <= 6; ++i) form.fields[i].text = "ab cd";
    form.startField = c.startField;
    FormRun run;
    run.Edit(form, c.keys + "X");
    for (int i = 1; i <= 6; ++i) {
      // Exactly one pane may change; the other five must still hold the starting text.
      SCOPED_TRACE(i);
      EXPECT_EQ(form.fields[i].text.str(), i == c.wantField ? c.wantText : "ab cd");
    }
    EXPECT_EQ(run.console.BellCount(), 0);
  }
}

TEST(EditFormDrawing, PadsFieldsDrawsLongTextsInFullAndLabels) {
  InputForm form =
      Form({Label(1, 3, "Name:", 0x0F), Field(10, 3, 5, "ab", kAttr1), Field(10, 4, 3, "abcdefgh", kAttr2)});
  FormRun run;
  run.Edit(form, "");

  // RowText leaves out trailing blanks, so the padding after "ab" is checked by Cells on the next
  // line.
  EXPECT_EQ(run.console.RowText(3), "Name:    ab");
  // Six cells are read for a field of five: the last lies outside it and must keep the attribute
  // it had before.
  EXPECT_EQ(run.Cells(10, 3, 6), "ab    ");
  for (int col = 10; col <= 14; ++col) EXPECT_EQ(run.console.Cell(col, 3).attribute, kAttr1);
  EXPECT_EQ(run.console.Cell(15, 3).attribute, 0x07) << "the blanks stop at the field's width";
  EXPECT_EQ(run.console.Cell(1, 3).attribute, 0x0F);
  EXPECT_EQ(run.console.RowText(4), std::string(9, ' ') + "abcdefgh");
  // The text starts at column 10 and has eight letters, so its last one is at column 17, well past
  // the field's width of 3, and still in the field's attribute.
  EXPECT_EQ(run.console.Cell(17, 4).attribute, kAttr2);
  EXPECT_EQ(form.fields[3].text.str(), "abcdefgh") << "nothing is cut from a long text";
  EXPECT_EQ(form.fields[2].text.str(), "ab") << "the padding never enters the text";
  // Editing starts in the first editable field, after the label.
  EXPECT_EQ(run.console.WhereX(), 10);
  EXPECT_EQ(run.console.WhereY(), 3);
}

TEST(EditFormDrawing, ClearsTheScreenInTheScreenAttribute) {
  InputForm form = Form({Field(5, 2, 4, "ab", kAttr1)});
  form.clearScreen = true;
  form.screenAttribute = 0x1F;
  FormRun run;
  run.console.GotoXY(1, 20);
  // Text on a row that the form does not use can vanish only by the clearing, not by a field drawn
  // over it.
  run.console.Write("left over from before");
  run.console.SetTextAttr(kCallerAttr);
  run.Edit(form, "");

  EXPECT_EQ(run.console.RowText(20), "");
  EXPECT_EQ(run.console.Cell(1, 20).attribute, 0x1F);
  // The bottom right corner shows that the clearing reaches the whole screen.
  EXPECT_EQ(run.console.Cell(80, 25).attribute, 0x1F);
  EXPECT_EQ(run.console.RowText(2), "    ab");
  EXPECT_EQ(run.console.TextAttr(), kCallerAttr);
}

TEST(EditFormDrawing, FormOfLabelsReturnsWithoutReadingAKey) {
  struct Case {
    std::int16_t startField;
    int wantColumn, wantRow;
  };
  // With no start field the cursor ends at the first cell of the last label; with start field 1 it
  // goes to that label's first cell.
  for (const Case& c : {Case{0, 30, 9}, Case{1, 3, 8}}) {
    SCOPED_TRACE(c.startField);
    InputForm form = Form({Label(3, 8, "first"), Label(30, 9, "second")});
    form.startField = c.startField;
    // A form without editable fields returns before the exit key is reset, so the old value must
    // still be there afterwards.
    form.exitKey = "untouched";
    FormRun run;
    run.console.SetTextAttr(kCallerAttr);
    run.editor.EditForm(form);  // the script is empty: reading a key would throw

    EXPECT_EQ(run.console.RowText(8), "  first");
    EXPECT_EQ(run.console.RowText(9), std::string(29, ' ') + "second");
    EXPECT_EQ(run.console.WhereX(), c.wantColumn);
    EXPECT_EQ(run.console.WhereY(), c.wantRow);
    EXPECT_EQ(form.exitKey.str(), "untouched");
    EXPECT_EQ(run.console.TextAttr(), kCallerAttr);
  }
}

TEST(EditFormStart, StartFieldAndTabOrderChooseWhereTypingGoes) {
  struct Case {
    const char* name;
    std::int16_t startField;
    bool field2Editable;
    bool naturalOrder;
    const char* want1;
    const char* want2;
    const char* want3;
  };
  // Keys: "a", Tab, "b", Tab, "c", Tab, "d" (over the first letter typed).
  const Case cases[] = {
      {"natural order from the first field", 0, true, true, "d", "b", "c"},
      {"natural order from field 2", 2, true, true, "c", "d", "b"},
      {"order 3, 1, 2", 0, true, false, "b", "c", "d"},
      {"order 3, 1, 2 from field 1", 1, true, false, "d", "b", "c"},
      {"a label as start field: first editable in order", 2, false, false, "d", "", "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form = Form({Field(1, 1, 5), Field(1, 2, 5, "", 0x07, c.field2Editable), Field(1, 3, 5)});
    form.startField = c.startField;
    // Entry n of the order names the field visited in place n. The last case makes field 2 a
    // label: typing starts in field 3, and Tab then goes only between 1 and 3, so c replaces a and
    // d replaces b.
    if (!c.naturalOrder) {
      form.tabOrder[1] = 3;
      form.tabOrder[2] = 1;
      form.tabOrder[3] = 2;
    }
    FormRun run;
    run.Edit(form, "a\tb\tc\td");
    EXPECT_EQ(form.fields[1].text.str(), c.want1);
    EXPECT_EQ(form.fields[2].text.str(), c.want2);
    EXPECT_EQ(form.fields[3].text.str(), c.want3);
  }
}

TEST(EditFormInsert, IndicatorShowsInTheScreenAttributeAndEnterErasesIt) {
  InputForm form = Form({Field(1, 5, 10, "", kAttr1)});
  form.screenAttribute = 0x4F;
  // Exit key names are counted from 1, like the fields, and only the first exitKeyCount of them
  // are in force.
  form.exitKeyNames[1] = "pgdn";
  form.exitKeyCount = 1;
  FormRun run;
  run.console.SetTextAttr(kCallerAttr);

  // Home returns to the first cell with insert mode still on, so the x goes in front of "ab". PgDn
  // ends the call itself, hence no Enter.
  run.Edit(form, Ext(scan::Ins) + "ab" + Ext(scan::Home) + "x" + Ext(scan::PgDn), false);
  EXPECT_EQ(form.exitKey.str(), "pgdn");
  EXPECT_EQ(form.fields[1].text.str(), "xab");
  EXPECT_EQ(run.Cells(60, 24, 3), "INS") << "an exit key leaves the indicator";
  for (int col = 60; col <= 62; ++col) EXPECT_EQ(run.console.Cell(col, 24).attribute, 0x4F);
  EXPECT_EQ(run.console.Cell(1, 5).attribute, kAttr1);
  EXPECT_EQ(run.console.TextAttr(), kCallerAttr);

  // A new call starts in overwrite mode: y replaces the x.
  run.Edit(form, "y");
  EXPECT_EQ(form.fields[1].text.str(), "yab");
  EXPECT_EQ(run.Cells(60, 24, 3), "INS") << "Enter erases only what this call showed";

  // Turned on in this call, the indicator goes with Enter.
  run.Edit(form, Ext(scan::Ins) + "z");
  EXPECT_EQ(form.fields[1].text.str(), "zyab");
  // The erased cells are blanks in the screen attribute, not in the field's or the caller's.
  EXPECT_EQ(run.Cells(60, 24, 3), "   ");
  EXPECT_EQ(run.console.Cell(60, 24).attribute, 0x4F);
  EXPECT_EQ(run.console.WhereX(), 2) << "the cursor goes back to the field";
  EXPECT_EQ(run.console.WhereY(), 5);
  EXPECT_EQ(run.console.TextAttr(), kCallerAttr);
}

TEST(EditFormInsert, InsertTogglesOffAgain) {
  InputForm form = Form({Field(1, 5, 10, "abc")});
  FormRun run;
  // Had the second Ins not switched the mode off, the x would push the letters along and give
  // "xabc".
  run.Edit(form, Ext(scan::Ins) + Ext(scan::Ins) + "x");
  EXPECT_EQ(form.fields[1].text.str(), "xbc");
  EXPECT_EQ(run.Cells(60, 24, 3), "   ");
}

TEST(EditFormTexts, SurviveBetweenCallsUntilCleared) {
  InputForm form = Form({Label(1, 1, "Keyword:"), Field(10, 1, 10), Field(10, 2, 10)});
  FormRun run;
  run.Edit(form, "one\ttwo");
  EXPECT_EQ(form.fields[2].text.str(), "one");
  EXPECT_EQ(form.fields[3].text.str(), "two");

  // Each call starts at the first cell, so End is needed to add to the kept text; without it the s
  // would replace the o.
  run.Edit(form, Ext(scan::End) + "s");
  EXPECT_EQ(form.fields[2].text.str(), "ones");

  // Clearing empties the editable fields only; the label in field 1 is passed over.
  ClearInputFields(form);
  EXPECT_EQ(form.fields[1].text.str(), "Keyword:") << "labels keep their text";
  EXPECT_TRUE(form.fields[2].text.empty());
  EXPECT_TRUE(form.fields[3].text.empty());
}

TEST(EditFormKeys, ReadKeyPairSplitsOrdinaryAndExtendedKeys) {
  FormRun run;
  run.keyboard.Type("a").Press(scan::F1).Type(kEscape);
  // Both start at 1, so a zero afterwards must have been written by ReadKeyPair. An ordinary key
  // gives its character and scan code 0, an extended one character 0 and its scan code; Escape
  // counts as ordinary.
  std::uint8_t character = 1, scanCode = 1;
  run.editor.ReadKeyPair(character, scanCode);
  EXPECT_EQ(character, 'a');
  EXPECT_EQ(scanCode, 0);
  run.editor.ReadKeyPair(character, scanCode);
  EXPECT_EQ(character, 0);
  EXPECT_EQ(scanCode, scan::F1);
  run.editor.ReadKeyPair(character, scanCode);
  EXPECT_EQ(character, 0x1B);
  EXPECT_EQ(scanCode, 0);
  // Nothing is left over, so the extended key was taken whole by one call.
  EXPECT_EQ(run.keyboard.Pending(), 0u);
}

// Forms that break the caller's limits: the editor holds to the screen, the
// texts' capacity and its tables, and still edits what it can.
TEST(EditFormBrokenForms, FieldCountOutOfRange) {
  for (int count : {0, -5}) {
    SCOPED_TRACE(count);
    InputForm form = Form({Field(1, 1, 5, "ab")});
    form.fieldCount = static_cast<std::int16_t>(count);
    FormRun run;
    // EditForm is called directly because Edit would add an Enter that nobody reads. The "ab" of
    // field 1 must not be drawn either.
    run.editor.EditForm(form);  // nothing to edit: no key is read
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.console.RowText(row), "");
  }
  InputForm form = Form({Field(1, 1, 5)});
  // The rest of the table is filled with labels, so that a count of 200, held to the table's size,
  // meets valid entries and field 1 is the only one to type in.
  for (int i = 2; i <= MaxFormFields; ++i) form.fields[i] = Field(1, 3, 1, "", 0x07, false);
  form.fieldCount = 200;
  FormRun run;
  // Five letters fill the field; the f finds no cell and beeps.
  run.Edit(form, "abcdef");
  EXPECT_EQ(form.fields[1].text.str(), "abcde");
  EXPECT_EQ(run.console.BellCount(), 1);
}

TEST(EditFormBrokenForms, FieldsThatDoNotFitAreHeldToTheirRow) {
  struct Case {
    const char* name;
    int column, row, width;
    int wantColumn, wantRow;
    std::size_t wantLength;
  };
  // The start is first moved onto the screen, then the width is held between 1 and what is left of
  // the row: from column 75 that is 80 - 75 + 1 = 6 cells, whatever larger width was asked for.
  const Case cases[] = {
      {"runs past column 80", 75, 6, 20, 75, 6, 6},
      {"wider than the screen", 1, 6, 200, 1, 6, 80},
      {"width 0", 30, 6, 0, 30, 6, 1},
      {"negative width", 30, 6, -4, 30, 6, 1},
      {"row 0 and column 0", 0, 0, 5, 1, 1, 5},
      {"below the screen", 70, 40, 5, 70, 25, 5},
  };
  // Ninety letters are more than the widest row holds, so each case fills its field and then beeps
  // for the rest: 84 times for a field of 6 cells.
  const std::string letters(90, 'q');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form = Form({Field(c.column, c.row, c.width)});
    FormRun run;
    run.Edit(form, letters);
    EXPECT_EQ(form.fields[1].text.length(), c.wantLength);
    EXPECT_EQ(run.console.BellCount(), static_cast<int>(letters.size() - c.wantLength));
    EXPECT_EQ(run.Cells(c.wantColumn, c.wantRow, static_cast<int>(c.wantLength)),
              std::string(c.wantLength, 'q'));
    // Counting over the whole screen catches letters written outside the expected cells, which the
    // check above cannot see.
    int written = 0;
    for (int row = 1; row <= 25; ++row) {
      for (char ch : run.console.RowBytes(row)) written += ch == 'q' ? 1 : 0;
    }
    EXPECT_EQ(written, static_cast<int>(c.wantLength)) << "nothing spills onto another row";
  }
}

TEST(EditFormBrokenForms, TabOrderEntriesThatNameNoFieldAreSkipped) {
  InputForm form = Form({Field(1, 1, 5), Field(1, 2, 5), Field(1, 3, 5, "keep")});
  // Only the first entry names a field of this form; 99 and -1 are skipped, and start field 70
  // falls back to the first editable field in the order, which is 2.
  form.tabOrder[1] = 2;
  form.tabOrder[2] = 99;
  form.tabOrder[3] = -1;
  form.startField = 70;
  FormRun run;
  // Each Tab and the Shift-Tab return to the first cell of field 2, so b, c and d in turn replace
  // the letter before. Down and Up find no other field and leave the cursor after the d, so the e
  // is added: "de".
  run.Edit(form, "a\tb\tc" + Ext(scan::ShiftTab) + "d" + Ext(scan::Down) + Ext(scan::Up) + "e");
  // Only field 2 is in the order: every move comes back to it.
  EXPECT_EQ(form.fields[2].text.str(), "de");
  EXPECT_TRUE(form.fields[1].text.empty());
  EXPECT_EQ(form.fields[3].text.str(), "keep");
  EXPECT_EQ(run.console.RowText(1), "") << "a field outside the order is not drawn";
}

TEST(EditFormBrokenForms, ExitKeyCountOutOfRange) {
  InputForm form = Form({Field(1, 1, 5)});
  // Every entry of the table holds a valid name, so a count held to the table's size still finds
  // "pound" for the # key.
  for (int i = 1; i <= MaxExitKeys; ++i) form.exitKeyNames[i] = "pound";
  form.exitKeyCount = 40;
  FormRun run;
  run.Edit(form, "a#", false);
  EXPECT_EQ(form.exitKey.str(), "pound");

  // A negative count means no exit keys: the # is now typed like a letter over the a of the first
  // call, and the "pound" left from that call is cleared.
  form.exitKeyCount = -3;
  run.Edit(form, "#");
  EXPECT_TRUE(form.exitKey.empty());
  EXPECT_EQ(form.fields[1].text.str(), "#");
}

}  // namespace
}  // namespace kv

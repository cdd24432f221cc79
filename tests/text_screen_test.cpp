/*
 * Checks the behaviour of an 80 by 25 text screen through a console that keeps its cells in
 * memory. Each test places the cursor, writes, and then reads back characters, attributes and the
 * cursor position. Columns and rows count from 1. RowText drops the blanks at the end of a row
 * while RowBytes keeps all 80 columns, so an empty RowText alone does not show where the cursor
 * stands.
 */
#include "terminal/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_console.h"

namespace kv {
namespace {

// Fills every row with its own letter (row 1 'A', row 2 'B', ...) so that
// scrolling shows which rows moved where.
void FillRowsWithLetters(MemoryConsole& screen) {
  for (int row = 1; row <= ScreenRows; ++row) {
    screen.GotoXY(1, row);
    // The last row gets only 79 letters: an eightieth, in column 80 of row 25, would scroll the
    // screen and row 1 would then hold 'B'.
    screen.Write(
        std::string(row == ScreenRows ? ScreenColumns - 1 : ScreenColumns, static_cast<char>('A' + row - 1)));
  }
}

struct Position {
  int column;
  int row;
};

TEST(TextScreenTest, CharacterInColumn80MovesTheCursorToTheNextRow) {
  MemoryConsole screen;
  // The wrap happens as soon as column 80 is filled, not when the next character arrives: after
  // 'y' the cursor already stands at (1, 4).
  screen.GotoXY(79, 3);
  screen.Write("xy");
  EXPECT_EQ(screen.Cell(79, 3).ch, 'x');
  EXPECT_EQ(screen.Cell(80, 3).ch, 'y');
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 4);
  screen.Write('z');
  EXPECT_EQ(screen.RowText(4), "z");
}

// On the PC a full row followed by a line end leaves an empty row: the
// eightieth character has already moved the cursor down.
TEST(TextScreenTest, FullRowThenLineEndLeavesAnEmptyRow) {
  MemoryConsole screen;
  screen.WriteLine(std::string(ScreenColumns, '-'));
  screen.Write("next");
  EXPECT_EQ(screen.RowText(1), std::string(ScreenColumns, '-'));
  EXPECT_EQ(screen.RowText(2), "");
  EXPECT_EQ(screen.RowText(3), "next");
}

TEST(TextScreenTest, LineEndAndWrapOnTheLastRowScrollUpOneRow) {
  struct Case {
    const char* name;
    Position start;
    std::string text;
    std::string lastRow;  // row 25 afterwards
    Position cursor;
  };
  // A line feed moves only the row and a carriage return only the column, so "\n" from (5, 25)
  // scrolls and stays in column 5, while "\r\n" ends in column 1.
  const Case cases[] = {
      {"line end", {5, 25}, "\r\n", "", {1, 25}},
      {"line feed keeps the column", {5, 25}, "\n", "", {5, 25}},
      {"wrap from column 80", {80, 25}, "!", "", {1, 25}},
      {"wrap then more text", {80, 25}, "!ok", "ok", {3, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole screen;
    FillRowsWithLetters(screen);
    // Set after the rows are filled, so that 0x1E on row 25 can only come from the scroll or from
    // the text written after it.
    screen.SetTextAttr(0x1E);
    screen.GotoXY(c.start.column, c.start.row);
    screen.Write(c.text);
    EXPECT_EQ(screen.RowText(1), std::string(ScreenColumns, 'B'));  // row 1 scrolled away
    EXPECT_EQ(screen.RowText(23), std::string(ScreenColumns, 'X'));
    const std::string old25 = screen.RowText(24);
    // Row 24 now holds the old row 25. Its column 80 is left out of the comparison, because the
    // wrap cases have written '!' there.
    EXPECT_EQ(old25.substr(0, ScreenColumns - 1), std::string(ScreenColumns - 1, 'Y'));
    EXPECT_EQ(screen.RowText(25), c.lastRow);
    EXPECT_EQ(screen.Cell(40, 25).attribute, 0x1E);  // the new row is blank in the current attribute
    EXPECT_EQ(screen.WhereX(), c.cursor.column);
    EXPECT_EQ(screen.WhereY(), c.cursor.row);
  }
}

TEST(TextScreenTest, LineEndAboveTheLastRowDoesNotScroll) {
  MemoryConsole screen;
  FillRowsWithLetters(screen);
  screen.GotoXY(10, 24);
  screen.WriteLine();
  EXPECT_EQ(screen.RowText(1), std::string(ScreenColumns, 'A'));
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 25);
}

TEST(TextScreenTest, ControlCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::string row;  // row 2 afterwards
    Position cursor;
  };
  // In "abc\b\bX" the cursor goes from column 4 back to 2, X replaces the b, and the c stays:
  // "aXc" with the cursor in column 3.
  const Case cases[] = {
      {"carriage return goes to column 1", "abc\rX", "Xbc", {2, 2}},
      {"backspace moves left and erases nothing", "abc\b\bX", "aXc", {3, 2}},
      {"backspace stops at column 1", "\b\b\bX", "X", {2, 2}},
      {"other control codes are glyphs", std::string("\x01\t\x1b", 3), std::string("\x01\t\x1b", 3), {4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole screen;
    screen.GotoXY(1, 2);
    screen.Write(c.text);
    EXPECT_EQ(screen.RowText(2), c.row);
    EXPECT_EQ(screen.WhereX(), c.cursor.column);
    EXPECT_EQ(screen.WhereY(), c.cursor.row);
  }
}

TEST(TextScreenTest, BellCountsAndWritesNothing) {
  MemoryConsole screen;
  screen.GotoXY(10, 5);
  // The text is a, BEL, b. BEL takes no cell, so b lands in column 11 right after a; it counts as
  // one bell and the call to Bell as the second.
  screen.Write("a\ab");
  screen.Bell();
  EXPECT_EQ(screen.BellCount(), 2);
  EXPECT_EQ(screen.RowText(5), std::string(9, ' ') + "ab");
  EXPECT_EQ(screen.WhereX(), 12);
  EXPECT_EQ(screen.WhereY(), 5);
}

TEST(TextScreenTest, SetTextColorChangesOnlyTheForeground) {
  struct Case {
    std::uint8_t before;
    std::uint8_t colour;
    std::uint8_t after;
  };
  // The background bits (0x70) stay, and the low four bits come from the colour. For 0x4F and 0x83
  // that is 0x40 + 0x03, plus 0x80 for blink: 0xC3. For 0xCF and 2 the old blink bit goes: 0x40 +
  // 0x02 = 0x42.
  const Case cases[] = {
      {0x07, 3, 0x03},     // cyan on black
      {0x1E, 3, 0x13},     // the blue background stays
      {0x70, 15, 0x7F},    // bright white on grey
      {0x4F, 0x83, 0xC3},  // a colour above 15 carries the blink bit
      {0xCF, 2, 0x42},     // and a plain colour clears it
  };
  for (const Case& c : cases) {
    // The values are turned into int because a std::uint8_t would be printed as a character.
    SCOPED_TRACE(testing::Message() << "attribute 0x" << std::hex << int{c.before} << ", colour " << std::dec
                                    << int{c.colour});
    MemoryConsole screen;
    screen.SetTextAttr(c.before);
    screen.SetTextColor(c.colour);
    EXPECT_EQ(screen.TextAttr(), c.after);
    screen.Write('x');
    EXPECT_EQ(screen.Cell(1, 1).attribute, c.after);
  }
}

TEST(TextScreenTest, SetTextModeClearsAndRestoresTheStartAttribute) {
  MemoryConsole screen(0x1F);
  screen.SetTextAttr(0x4E);
  // Filling the screen in 0x4E gives every row text and an attribute to lose, so a row that the
  // mode change skipped would show. ClearScreen differs: it blanks in the current attribute and
  // keeps it.
  FillRowsWithLetters(screen);
  screen.GotoXY(30, 12);
  screen.SetTextMode(TextModeColour80);
  EXPECT_EQ(screen.TextMode(), TextModeColour80);
  EXPECT_EQ(screen.TextAttr(), 0x1F);
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 1);
  for (int row = 1; row <= ScreenRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(screen.RowText(row), "");
    EXPECT_EQ(screen.Cell(1, row).attribute, 0x1F);
    EXPECT_EQ(screen.Cell(80, row).attribute, 0x1F);
  }
}

TEST(TextScreenTest, ClearScreenUsesTheCurrentAttribute) {
  MemoryConsole screen;
  screen.Write("text");
  screen.SetTextAttr(0x2A);
  screen.ClearScreen();
  EXPECT_EQ(screen.RowBytes(1), std::string(ScreenColumns, ' '));
  EXPECT_EQ(screen.Cell(1, 1).attribute, 0x2A);
  EXPECT_EQ(screen.Cell(80, 25).attribute, 0x2A);
  EXPECT_EQ(screen.TextAttr(), 0x2A);
}

TEST(TextScreenTest, GotoXYOutOfRangeLeavesTheCursor) {
  // A position with one bad coordinate is ignored whole, not clamped: (81, 5) moves neither to
  // column 80 nor to row 5.
  const Position outside[] = {{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-1, -1}, {0, 0}};
  for (const Position& p : outside) {
    SCOPED_TRACE(testing::Message() << "(" << p.column << ", " << p.row << ")");
    MemoryConsole screen;
    screen.GotoXY(7, 9);
    screen.GotoXY(p.column, p.row);
    EXPECT_EQ(screen.WhereX(), 7);
    EXPECT_EQ(screen.WhereY(), 9);
  }
  MemoryConsole corner;
  corner.GotoXY(80, 25);
  EXPECT_EQ(corner.WhereX(), 80);
  EXPECT_EQ(corner.WhereY(), 25);
}

TEST(TextScreenTest, WritesIntegersAndKeepsTrailingBlanksInRowBytes) {
  MemoryConsole screen;
  screen.WriteInt(-32768);
  screen.Write(' ');
  screen.WriteIntLine(42);
  screen.Write("  ");
  EXPECT_EQ(screen.RowText(1), "-32768 42");
  // The text takes 6 + 1 + 2 = 9 columns, so 71 blanks fill the row.
  EXPECT_EQ(screen.RowBytes(1), "-32768 42" + std::string(ScreenColumns - 9, ' '));
  EXPECT_EQ(screen.RowText(2), "");
  EXPECT_EQ(screen.WhereX(), 3);
  EXPECT_EQ(screen.WhereY(), 2);
}

}  // namespace
}  // namespace kv

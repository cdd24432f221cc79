// The text console and keyboard the program runs on: an 80x25 screen of
// code page 437 cells, each with a PC colour attribute, and a keyboard that
// delivers one byte per read (an extended key as NUL followed by its scan
// code).  Positions are 1-based (column, row).
#pragma once

#include <cstdint>
#include <string_view>

namespace kv {

inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;
inline constexpr char BellChar = 7;

// The PC's colour text mode of 80 columns; the only mode this program uses.
inline constexpr std::int16_t TextModeColour80 = 3;

class Console {
 public:
  virtual ~Console() = default;

  [[nodiscard]] virtual std::int16_t TextMode() const = 0;
  // Clears the screen and restores the colours the console started with.
  virtual void SetTextMode(std::int16_t mode) = 0;

  // Foreground colour 0..15 only; the background of the current attribute stays.
  virtual void SetTextColor(std::uint8_t colour) = 0;
  [[nodiscard]] virtual std::uint8_t TextAttr() const = 0;
  virtual void SetTextAttr(std::uint8_t attribute) = 0;

  // Fills the screen with blanks in the current attribute; cursor to (1, 1).
  virtual void ClearScreen() = 0;

  virtual void GotoXY(int column, int row) = 0;
  [[nodiscard]] virtual int WhereX() const = 0;
  [[nodiscard]] virtual int WhereY() const = 0;

  // Writes at the cursor in the current attribute.  A character written in
  // column 80 moves the cursor to column 1 of the next row; CR, LF and the
  // bell act as on the PC console; a line end or wrap on row 25 scrolls.
  void Write(std::string_view text) { PutText(text); }
  void Write(char c) { Write(std::string_view(&c, 1)); }
  void WriteInt(long value);
  void WriteLine(std::string_view text = {});
  void WriteIntLine(long value) {
    WriteInt(value);
    WriteLine();
  }
  void Bell() { Write(BellChar); }

 protected:
  virtual void PutText(std::string_view text) = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for and returns the next byte of keyboard input, without echo.
  virtual std::uint8_t ReadKey() = 0;
};

}  // namespace kv

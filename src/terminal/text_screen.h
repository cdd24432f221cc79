// The PC text screen as data: 80x25 cells of code page 437 bytes with their
// attributes, a cursor and the current attribute.  Both the in-memory
// console of the tests and the real terminal are this model; the terminal
// only adds the showing of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/console.h"

namespace kv {

struct ScreenCell {
  std::uint8_t ch = ' ';
  std::uint8_t attribute = 0x07;
};

class TextScreen : public Console {
 public:
  explicit TextScreen(std::uint8_t startAttribute = 0x07);

  [[nodiscard]] std::int16_t TextMode() const override { return textMode_; }
  void SetTextMode(std::int16_t mode) override;
  void SetTextColor(std::uint8_t colour) override;
  [[nodiscard]] std::uint8_t TextAttr() const override { return attribute_; }
  void SetTextAttr(std::uint8_t attribute) override { attribute_ = attribute; }
  void ClearScreen() override;
  void GotoXY(int column, int row) override;
  [[nodiscard]] int WhereX() const override { return column_; }
  [[nodiscard]] int WhereY() const override { return row_; }

  // Reading the model back (1-based positions).
  [[nodiscard]] const ScreenCell& Cell(int column, int row) const;
  // The row's 80 bytes as they stand, trailing blanks included.
  [[nodiscard]] std::string RowBytes(int row) const;
  // The row without its trailing blanks.
  [[nodiscard]] std::string RowText(int row) const;

 protected:
  void PutText(std::string_view text) override;
  // Called for each bell written; the screen is not changed by it.
  virtual void OnBell() {}
  // Called after any change of cells or cursor.
  virtual void OnChange() {}

 private:
  void PutByte(std::uint8_t byte);
  void LineFeed();
  void ScrollUp();

  std::array<std::array<ScreenCell, ScreenColumns>, ScreenRows> cells_{};
  std::uint8_t startAttribute_;
  std::uint8_t attribute_;
  std::int16_t textMode_ = TextModeColour80;
  int column_ = 1;
  int row_ = 1;
};

}  // namespace kv

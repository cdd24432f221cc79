/*
 * Applies written bytes to the cells as a PC screen does: a few control bytes ring, move the
 * cursor or feed a line, and the others land in a cell with the current attribute. PutText passes
 * its bytes to PutByte, which wraps and scrolls through LineFeed and ScrollUp, and reports the
 * change once at the end. The cursor is 1-based and stays inside the screen, so PutByte indexes
 * the cells without a check.
 */
#include "terminal/text_screen.h"

#include <algorithm>

namespace kv {

TextScreen::TextScreen(std::uint8_t startAttribute)
    : startAttribute_(startAttribute), attribute_(startAttribute) {
  for (auto& row : cells_) row.fill(ScreenCell{' ', startAttribute});
}

void TextScreen::SetTextMode(std::int16_t mode) {
  textMode_ = mode;
  // Must come before the clear, which fills the cells with the current attribute.
  attribute_ = startAttribute_;
  ClearScreen();
}

// Keeps the background and drops the old blink bit: attribute 0x17 with colour 0x8E gives 0x10 |
// 0x8E = 0x9E.
void TextScreen::SetTextColor(std::uint8_t colour) {
  // The blink bit rides along with colours above 15, as on the PC.
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void TextScreen::ClearScreen() {
  for (auto& row : cells_) row.fill(ScreenCell{' ', attribute_});
  column_ = 1;
  row_ = 1;
  OnChange();
}

void TextScreen::GotoXY(int column, int row) {
  // Out-of-range positions are ignored, as the PC console does.
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
  column_ = column;
  row_ = row;
  OnChange();
}

const ScreenCell& TextScreen::Cell(int column, int row) const {
  column = std::clamp(column, 1, ScreenColumns);
  row = std::clamp(row, 1, ScreenRows);
  return cells_[row - 1][column - 1];
}

std::string TextScreen::RowBytes(int row) const {
  std::string out;
  out.reserve(ScreenColumns);
  for (int c = 1; c <= ScreenColumns; ++c) out.push_back(static_cast<char>(Cell(c, row).ch));
  return out;
}

std::string TextScreen::RowText(int row) const {
  std::string out = RowBytes(row);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole string is erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

void TextScreen::PutText(std::string_view text) {
  for (char c : text) PutByte(static_cast<std::uint8_t>(c));
  OnChange();
}

void TextScreen::PutByte(std::uint8_t byte) {
  switch (byte) {
    case 7: OnBell(); return;
    case 8:
      if (column_ > 1) --column_;
      return;
    case 10: LineFeed(); return;
    case 13: column_ = 1; return;
    default: break;
  }
  cells_[row_ - 1][column_ - 1] = ScreenCell{byte, attribute_};
  if (column_ < ScreenColumns) {
    ++column_;
  } else {
    // The wrap happens as soon as column 80 is filled, so a byte written at column 80 of row 25
    // scrolls at once.
    column_ = 1;
    LineFeed();
  }
}

void TextScreen::LineFeed() {
  if (row_ < ScreenRows) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void TextScreen::ScrollUp() {
  // Moves front to back, so a row is copied up before the next one overwrites it.
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(ScreenCell{' ', attribute_});
}

}  // namespace kv

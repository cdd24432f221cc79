// Where each mode puts its input and its lists: the rows the main menu
// hands to a mode when it is chosen.
#pragma once

#include <cstdint>

namespace kv {

struct ModeLayout {
  std::int16_t InputTopRow = 0;   // first row of the keyword panes
  std::int16_t AnswerRow = 0;     // row of the lujvo drill's answer prompt
  std::int16_t ListTopRow = 0;    // heading row of a listing, or the best lujvo's row
  std::int16_t ListMaxShown = 0;  // places a listing shows
};

// The rows a drawn tanru may take below its first one before the lujvo
// drill's prompt has to move down.
inline constexpr std::int16_t TanruLineReserve = 3;

// Menu choices 1 to 4.  A 0 is a row the mode never reads: choosing the
// mode leaves that value as the previous choice left it.
inline constexpr ModeLayout LujvoDrillLayout{.AnswerRow = 6, .ListTopRow = 10, .ListMaxShown = 20};
inline constexpr ModeLayout TranslationDrillLayout{.InputTopRow = 10, .ListTopRow = 2, .ListMaxShown = 1};
inline constexpr ModeLayout MachineGenerateLayout{.InputTopRow = 2, .ListTopRow = 5, .ListMaxShown = 32};
inline constexpr ModeLayout TranslateLujvoLayout{};

constexpr const ModeLayout& LayoutOfMenuChoice(char choice) {
  switch (choice) {
    case '1': return LujvoDrillLayout;
    case '2': return TranslationDrillLayout;
    case '3': return MachineGenerateLayout;
    default: return TranslateLujvoLayout;
  }
}

// Stores the rows a menu choice sets into the current layout.
constexpr void StoreLayoutOfChoice(ModeLayout& current, char choice) {
  const ModeLayout& chosen = LayoutOfMenuChoice(choice);
  for (auto row : {&ModeLayout::InputTopRow, &ModeLayout::AnswerRow, &ModeLayout::ListTopRow,
                   &ModeLayout::ListMaxShown}) {
    if (chosen.*row != 0) current.*row = chosen.*row;
  }
}

}  // namespace kv

// Input forms: fields placed anywhere on the screen, edited together.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "base/table.h"

namespace kv {

inline constexpr std::int16_t MaxFormFields = 65;
inline constexpr std::int16_t MaxExitKeys = 10;

struct InputField {
  std::int16_t row = 1;
  std::int16_t column = 1;
  Text80 text;
  std::int16_t width = 1;
  std::int16_t attribute = 0x07;  // low byte: PC colour attribute
  bool editable = true;           // false: a label, drawn and skipped
};

struct InputForm {
  bool stayInField = true;
  std::int16_t fieldCount = 0;
  Table1<InputField, MaxFormFields> fields;
  bool clearScreen = false;
  std::int16_t screenAttribute = 0x07;
  std::int16_t startField = 0;  // 0: the first editable field in tab order
  Table1<Text10, MaxExitKeys> exitKeyNames;
  std::int16_t exitKeyCount = 0;
  Text10 exitKey;                                  // result: "" after Enter
  Table1<std::int16_t, MaxFormFields> tabOrder{};  // first entry 0: 1, 2, ..., fieldCount
};

// Empties the text of every editable field.
void ClearInputFields(InputForm& form);

}  // namespace kv

// Forms and key scripts for the line-editor tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lineedit/input_form.h"
#include "lineedit/line_editor.h"
#include "support/memory_console.h"
#include "terminal/scan_codes.h"

namespace kv::test {

inline InputField Field(int column, int row, int width, std::string_view text = {},
                        std::int16_t attribute = 0x07, bool editable = true) {
  InputField f;
  f.column = static_cast<std::int16_t>(column);
  f.row = static_cast<std::int16_t>(row);
  f.width = static_cast<std::int16_t>(width);
  f.text = text;
  f.attribute = attribute;
  f.editable = editable;
  return f;
}

inline InputField Label(int column, int row, std::string_view text, std::int16_t attribute = 0x07) {
  return Field(column, row, static_cast<int>(text.size()), text, attribute, false);
}

inline InputForm Form(std::initializer_list<InputField> fields, bool stayInField = true) {
  InputForm form;
  form.stayInField = stayInField;
  for (const InputField& f : fields) form.fields[++form.fieldCount] = f;
  return form;
}

// The modes' keyword screen: six panes of width 20 in two rows of three.
inline InputForm SixPanes(int topRow, bool stayInField = true) {
  InputForm form;
  form.stayInField = stayInField;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      const int number = ++form.fieldCount;
      form.fields[number] =
          Field(1 + 23 * col, topRow + row, 20, {}, static_cast<std::int16_t>(0x10 + number));
    }
  }
  return form;
}

// An extended key as the keyboard delivers it: NUL, then the scan code.
inline std::string Ext(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline const std::string kEscape = "\x1b";

// Plays the keys, then Enter, into a fresh call of EditForm.
struct FormRun {
  MemoryConsole console;
  ScriptedKeyboard keyboard;
  LineEditor editor{console, keyboard};

  void Edit(InputForm& form, std::string_view keys, bool withEnter = true) {
    keyboard.Type(keys);
    if (withEnter) keyboard.Enter();
    editor.EditForm(form);
  }
  // The screen bytes of a row from column first, count cells long.
  [[nodiscard]] std::string Cells(int first, int row, int count) const {
    return console.RowBytes(row).substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
  }
};

inline std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

}  // namespace kv::test

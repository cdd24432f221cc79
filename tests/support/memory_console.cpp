/*
 * Type and Press add bytes at the back of one queue and ReadKey takes them from the front, so keys
 * play in the order given.
 */
#include "support/memory_console.h"

namespace kv {

ScriptedKeyboard& ScriptedKeyboard::Type(std::string_view bytes) {
  for (char c : bytes) script_.push_back(static_cast<std::uint8_t>(c));
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Press(std::uint8_t scanCode) {
  // An extended key therefore takes two ReadKey calls.
  script_.push_back(0);
  script_.push_back(scanCode);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Press(std::initializer_list<std::uint8_t> scanCodes) {
  for (std::uint8_t code : scanCodes) Press(code);
  return *this;
}

std::uint8_t ScriptedKeyboard::ReadKey() {
  if (script_.empty()) throw KeyboardExhausted();
  const std::uint8_t key = script_.front();
  script_.pop_front();
  return key;
}

}  // namespace kv

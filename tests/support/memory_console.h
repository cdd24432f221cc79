// The console and keyboard of the tests: the screen model kept in memory,
// a count of bells, and keys played from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "terminal/console.h"
#include "terminal/text_screen.h"

namespace kv {

class MemoryConsole : public TextScreen {
 public:
  explicit MemoryConsole(std::uint8_t startAttribute = 0x07) : TextScreen(startAttribute) {}
  [[nodiscard]] int BellCount() const { return bells_; }

 protected:
  void OnBell() override { ++bells_; }

 private:
  int bells_ = 0;
};

// Thrown when a test's script has no key left, so that a test whose program
// waits for more input than the script gives fails instead of hanging.
class KeyboardExhausted : public std::runtime_error {
 public:
  KeyboardExhausted() : std::runtime_error("the key script has run out") {}
};

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;

  // Queues ordinary keys, one byte each.
  ScriptedKeyboard& Type(std::string_view bytes);
  ScriptedKeyboard& Type(char c) { return Type(std::string_view(&c, 1)); }
  // Queues extended keys: NUL and the scan code for each.
  ScriptedKeyboard& Press(std::uint8_t scanCode);
  ScriptedKeyboard& Press(std::initializer_list<std::uint8_t> scanCodes);
  ScriptedKeyboard& Enter() { return Type('\r'); }

  std::uint8_t ReadKey() override;
  [[nodiscard]] std::size_t Pending() const { return script_.size(); }

 private:
  std::deque<std::uint8_t> script_;
};

}  // namespace kv

// Turning the bytes a terminal sends into the keys of a PC keyboard.
//
// Terminals send a key as one byte, as a UTF-8 character or as an escape
// sequence (xterm and VT forms: CSI "ESC [" and SS3 "ESC O", with the xterm
// modifier parameter).  The PC program wants a pair (character, scan code):
// an ordinary key gives its code page 437 byte and scan code 0, an extended
// key character 0 and its PC scan code.
//
// The decoding is a pure function over the bytes read so far.  A lone ESC
// and an unfinished sequence cannot be told from the start of a longer one
// until the caller knows that nothing more is coming right now (the
// terminal stayed quiet for a short while); the caller says so with
// InputEnd::NothingMore and keeps the unconsumed bytes otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct KeyPair {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  friend bool operator==(const KeyPair&, const KeyPair&) = default;
};

// One thing the user typed: a key, or a character that code page 437 cannot
// hold (or a malformed UTF-8 sequence), which the console refuses with the
// bell.
struct DecodedInput {
  enum class Kind : std::uint8_t { Key, Refused };
  Kind kind = Kind::Key;
  KeyPair key;  // {0, 0} when refused
  friend bool operator==(const DecodedInput&, const DecodedInput&) = default;
};

enum class InputEnd : std::uint8_t {
  MoreMayFollow,  // an unfinished sequence at the end is left unconsumed
  NothingMore,    // everything is decoded now: a trailing ESC is Escape
};

struct DecodeResult {
  std::vector<DecodedInput> inputs;
  std::size_t consumed = 0;  // bytes used; the rest waits for more input
};

[[nodiscard]] DecodeResult DecodeTerminalInput(std::string_view bytes, InputEnd end);

// The bytes the Keyboard hands out for a key: the character of an ordinary
// key, or NUL followed by the scan code of an extended key.
[[nodiscard]] std::string KeyboardBytes(KeyPair key);

}  // namespace kv

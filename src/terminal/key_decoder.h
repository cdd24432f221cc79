// Turning the bytes a terminal sends into the keys of a PC keyboard.
//
// Terminals send a key as one byte, as a UTF-8 character or as an escape
// sequence (xterm and VT forms: CSI "ESC [" and SS3 "ESC O", with the xterm
// modifier parameter).  The PC program wants a pair (character, scan code):
// an ordinary key gives its code page 437 byte and scan code 0, an extended
// key character 0 and its PC scan code.
//
// Terminals also send what no one typed: control strings (OSC "ESC ]",
// DCS "ESC P", SOS "ESC X", PM "ESC ^", APC "ESC _", or their C1 codes, as
// raw bytes or in UTF-8) and X10 mouse reports ("ESC [ M" and three bytes).
// They are swallowed whole.  A string ends at ST (ESC and a backslash, or
// C1 0x9C), an OSC also at BEL; any other ESC ends it and starts the next
// key.  A quiet terminal ends it too, so a string that never ends swallows
// at most one burst of bytes up to its first ESC, and the decoder holds no
// more than one character of it.  ESC and an introducer with nothing after
// it is Alt with that key, as ESC [ alone is.
//
// Terminals that send Alt as an ESC before the key send Alt-Escape as
// ESC ESC: one Escape.  ESC before a whole sequence is Alt with its key.
//
// A lone ESC and an unfinished sequence cannot be told from the start of a
// longer one until the caller knows that nothing more is coming right now
// (the terminal stayed quiet for a short while); the caller says so with
// InputEnd::NothingMore.  Until then the decoder holds the unfinished key.
// However the bytes are cut into pieces, the keys and refusals come out
// the same as from the whole at once.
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
  MoreMayFollow,  // an unfinished key at the end is held for the next call
  NothingMore,    // everything is decoded now: a trailing ESC is Escape
};

// Longer than any key a terminal sends: a sequence that reaches it without
// its end is garbage and dropped whole, up to and with its final byte.
inline constexpr std::size_t MaxSequence = 64;

class KeyDecoder {
 public:
  // Decodes the bytes held from before followed by these.
  [[nodiscard]] std::vector<DecodedInput> Feed(std::string_view bytes, InputEnd end);
  // The bytes of an unfinished key (never more than MaxSequence).
  [[nodiscard]] std::size_t Held() const { return held_.size(); }
  // True while an unfinished key, an over-long sequence or a control string
  // awaits its end:
  // the caller should say InputEnd::NothingMore once the terminal is quiet.
  [[nodiscard]] bool Waiting() const { return !held_.empty() || dropping_ != Dropping::None; }

  // What the rest of an over-long sequence may still hold, or the control
  // string being swallowed.
  enum class Dropping : std::uint8_t {
    None,
    CsiParameters,
    Ss3Parameters,
    Intermediates,
    CommandString,  // OSC: ends at ST or BEL
    ControlString,  // DCS, SOS, PM, APC: ends at ST
  };

 private:
  std::string held_;
  Dropping dropping_ = Dropping::None;
};

// The keys of bytes that come all at once, the terminal quiet after them.
[[nodiscard]] std::vector<DecodedInput> DecodeTerminalInput(std::string_view bytes);

// The bytes the Keyboard hands out for a key: the character of an ordinary
// key, or NUL followed by the scan code of an extended key.
[[nodiscard]] std::string KeyboardBytes(KeyPair key);

}  // namespace kv

// PC keyboard scan codes of the extended keys the program tells apart.
// An extended key reaches the program as NUL followed by one of these.
#pragma once

#include <cstdint>

namespace kv::scan {

// Names two sets of byte values: scan codes, which count only when the character of a key is 0,
// and the characters of a few ordinary keys. The same byte can stand for different keys on the two
// sides: 0x48 is Up as a scan code but the letter H as a character. So test the character for 0
// before comparing a scan code.
inline constexpr std::uint8_t ShiftTab = 0x0F;
inline constexpr std::uint8_t AltQ = 0x10;
inline constexpr std::uint8_t AltH = 0x23;
inline constexpr std::uint8_t F1 = 0x3B;
inline constexpr std::uint8_t F2 = 0x3C;
inline constexpr std::uint8_t F3 = 0x3D;
inline constexpr std::uint8_t F4 = 0x3E;
inline constexpr std::uint8_t F5 = 0x3F;
inline constexpr std::uint8_t F6 = 0x40;
inline constexpr std::uint8_t F7 = 0x41;
inline constexpr std::uint8_t F8 = 0x42;
inline constexpr std::uint8_t F9 = 0x43;
inline constexpr std::uint8_t F10 = 0x44;
inline constexpr std::uint8_t Home = 0x47;
inline constexpr std::uint8_t Up = 0x48;
inline constexpr std::uint8_t PgUp = 0x49;
inline constexpr std::uint8_t Left = 0x4B;
inline constexpr std::uint8_t Right = 0x4D;
inline constexpr std::uint8_t End = 0x4F;
inline constexpr std::uint8_t Down = 0x50;
inline constexpr std::uint8_t PgDn = 0x51;
inline constexpr std::uint8_t Ins = 0x52;
inline constexpr std::uint8_t Del = 0x53;
// The Ctrl codes keep no fixed distance from the plain ones: Left 0x4B goes to 0x73, Right 0x4D to
// 0x74.
inline constexpr std::uint8_t CtrlLeft = 0x73;
inline constexpr std::uint8_t CtrlRight = 0x74;
inline constexpr std::uint8_t CtrlEnd = 0x75;
inline constexpr std::uint8_t CtrlPgDn = 0x76;
// Counting up from F1 works as far as F10 (0x3B + 9 = 0x44); F11 starts a new run.
inline constexpr std::uint8_t F11 = 0x85;
inline constexpr std::uint8_t F12 = 0x86;
inline constexpr std::uint8_t CtrlPgUp = 0x84;

}  // namespace kv::scan

namespace kv::keychar {

inline constexpr char Backspace = 8;
inline constexpr char Tab = 9;
inline constexpr char Enter = 13;
inline constexpr char CtrlZ = 26;
inline constexpr char Escape = 27;

}  // namespace kv::keychar

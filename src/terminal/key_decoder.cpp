#include "terminal/key_decoder.h"

#include <array>
#include <optional>

#include "terminal/cp437.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t Bel = 0x07;
constexpr std::uint8_t StringTerminator = 0x9C;  // C1 ST
using Dropping = KeyDecoder::Dropping;

bool IsParameter(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsContinuation(std::uint8_t b) { return b >= 0x80 && b <= 0xBF; }
bool IsString(Dropping d) { return d == Dropping::CommandString || d == Dropping::ControlString; }

// The control string that the byte after ESC starts, or None.
Dropping StringAfterEscape(std::uint8_t b) {
  switch (b) {
    case ']': return Dropping::CommandString;
    case 'P':
    case 'X':
    case '^':
    case '_': return Dropping::ControlString;
    default: return Dropping::None;
  }
}

// The control string that a C1 code (0x80-0x9F) starts, or None: the same
// five as ESC with the code less 0x40.
Dropping StringOfC1(char32_t code) {
  return code >= 0x80 && code <= 0x9F ? StringAfterEscape(static_cast<std::uint8_t>(code - 0x40))
                                      : Dropping::None;
}

// The bytes a UTF-8 character with this first byte takes, valid or not.
std::size_t AnnouncedLength(std::uint8_t lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 1;
}

// The keys that escape sequences stand for, and their PC scan codes plain,
// with Shift, with Ctrl and with Alt.
// clang-format off
enum class NamedKey : std::uint8_t {
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, BackTab,
};
// clang-format on

struct ScanSet {
  std::uint8_t plain, shift, ctrl, alt;
};

constexpr std::array<ScanSet, 23> NamedScans = {{
    {scan::Up, scan::Up, 0x8D, 0x98},
    {scan::Down, scan::Down, 0x91, 0xA0},
    {scan::Left, scan::Left, scan::CtrlLeft, 0x9B},
    {scan::Right, scan::Right, scan::CtrlRight, 0x9D},
    {scan::Home, scan::Home, 0x77, 0x97},
    {scan::End, scan::End, scan::CtrlEnd, 0x9F},
    {scan::PgUp, scan::PgUp, scan::CtrlPgUp, 0x99},
    {scan::PgDn, scan::PgDn, scan::CtrlPgDn, 0xA1},
    {scan::Ins, scan::Ins, 0x92, 0xA2},
    {scan::Del, scan::Del, 0x93, 0xA3},
    {scan::F1, 0x54, 0x5E, 0x68},
    {scan::F2, 0x55, 0x5F, 0x69},
    {scan::F3, 0x56, 0x60, 0x6A},
    {scan::F4, 0x57, 0x61, 0x6B},
    {scan::F5, 0x58, 0x62, 0x6C},
    {scan::F6, 0x59, 0x63, 0x6D},
    {scan::F7, 0x5A, 0x64, 0x6E},
    {scan::F8, 0x5B, 0x65, 0x6F},
    {scan::F9, 0x5C, 0x66, 0x70},
    {scan::F10, 0x5D, 0x67, 0x71},
    {scan::F11, 0x87, 0x89, 0x8B},
    {scan::F12, 0x88, 0x8A, 0x8C},
    {scan::ShiftTab, scan::ShiftTab, scan::ShiftTab, scan::ShiftTab},
}};

// xterm's modifier parameter is 1 + a bit set: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta.
std::uint8_t ScanFor(NamedKey key, int modifier) {
  const ScanSet& set = NamedScans[static_cast<std::size_t>(key)];
  const int bits = modifier > 1 ? modifier - 1 : 0;
  if (bits & 4) return set.ctrl;
  if (bits & (2 | 8)) return set.alt;
  if (bits & 1) return set.shift;
  return set.plain;
}

// The PC scan code of Alt with the key that types this character (Shift
// does not change it), or 0.
std::uint8_t AltScan(std::uint8_t c) {
  static constexpr std::array<std::uint8_t, 26> Letters = {
      0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // a-m
      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // n-z
  };
  if (c >= 'a' && c <= 'z') return Letters[c - 'a'];
  if (c >= 'A' && c <= 'Z') return Letters[c - 'A'];
  if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(0x78 + (c - '1'));
  // clang-format off
  switch (c) {
    case '0': case ')': return 0x81;
    case '!': return 0x78;
    case '@': return 0x79;
    case '#': return 0x7A;
    case '$': return 0x7B;
    case '%': return 0x7C;
    case '^': return 0x7D;
    case '&': return 0x7E;
    case '*': return 0x7F;
    case '(': return 0x80;
    case '-': case '_': return 0x82;
    case '=': case '+': return 0x83;
    case '[': case '{': return 0x1A;
    case ']': case '}': return 0x1B;
    case ';': case ':': return 0x27;
    case '\'': case '"': return 0x28;
    case '`': case '~': return 0x29;
    case '\\': case '|': return 0x2B;
    case ',': case '<': return 0x33;
    case '.': case '>': return 0x34;
    case '/': case '?': return 0x35;
    case 0x08: case 0x7F: return 0x0E;  // Alt-Backspace
    case '\r': case '\n': return 0x1C;  // Alt-Enter
    case '\t': return 0xA5;             // Alt-Tab
    default: return 0;
  }
  // clang-format on
}

class Decoder {
 public:
  // alt: an ESC came before these bytes, to be added to the key as Alt.
  Decoder(std::string_view bytes, bool final, std::vector<DecodedInput>& out, Dropping& dropping,
          bool alt = false)
      : s_(bytes), final_(final), alt_(alt), out_(out), dropping_(dropping) {}

  // Decodes the key at the start; returns the bytes it took, 0 when the
  // bytes so far are only the start of a key.
  std::size_t One() {
    const std::uint8_t b = At(0);
    if (b == Esc) return Escape();
    if (const Dropping string = StringOfC1(b); string != Dropping::None) return StartString(string, 1);
    if (b >= 0x80) return Utf8();
    switch (b) {
      case 0x00: Extended(0x03); break;  // Ctrl-@, as the PC gives it
      case 0x08:
      case 0x7F: Ordinary(8); break;
      case '\r':
      case '\n': Ordinary(13); break;
      default: Ordinary(b); break;
    }
    return 1;
  }

 private:
  [[nodiscard]] std::uint8_t At(std::size_t i) const { return static_cast<std::uint8_t>(s_[i]); }
  void Ordinary(std::uint8_t c) { out_.push_back({DecodedInput::Kind::Key, {c, 0}}); }
  void Extended(std::uint8_t scan) { out_.push_back({DecodedInput::Kind::Key, {0, scan}}); }
  void Refused() { out_.push_back({DecodedInput::Kind::Refused, {}}); }
  void Pressed(NamedKey key, int modifier) {
    if (alt_) modifier = ((modifier > 1 ? modifier - 1 : 0) | 2) + 1;
    Extended(ScanFor(key, modifier));
  }

  std::size_t Escape() {
    if (s_.size() < 2) {
      if (!final_) return 0;
      Ordinary(Esc);
      return 1;
    }
    const std::uint8_t next = At(1);
    if (next == '[') return Sequence(true);
    if (next == 'O') return Sequence(false);
    if (const Dropping string = StringAfterEscape(next); string != Dropping::None) {
      // Nothing after it: the key typed with Alt, as ESC [ alone is.
      if (s_.size() < 3) return Unfinished(2, next);
      return StartString(string, 2);
    }
    if (next == Esc && !alt_) return EscapeEscape();
    if (const std::uint8_t alt = AltScan(next); alt != 0) {
      Extended(alt);
      return 2;
    }
    // Escape pressed alone, then the next key (another Escape among them).
    Ordinary(Esc);
    return 1;
  }

  // ESC ESC: Alt with Escape, which is Escape; or Alt with the key of the
  // sequence that the second ESC starts.
  std::size_t EscapeEscape() {
    if (s_.size() < 3) {
      if (!final_) return 0;
      Ordinary(Esc);
      return 2;
    }
    const std::uint8_t third = At(2);
    if (third == '[' || third == 'O' || StringAfterEscape(third) != Dropping::None) {
      Decoder rest(s_.substr(1), final_, out_, dropping_, true);
      const std::size_t length = rest.One();
      return length == 0 ? 0 : length + 1;
    }
    Ordinary(Esc);
    return 2;
  }

  // Its body is swallowed as it comes; what came so far is taken.
  std::size_t StartString(Dropping string, std::size_t length) {
    dropping_ = string;
    return length;
  }

  // CSI (ESC [) or SS3 (ESC O): parameter bytes, intermediate bytes, one
  // final byte.
  std::size_t Sequence(bool csi) {
    std::size_t i = 2;
    if (csi && i < s_.size() && At(i) == '[') {  // Linux console F1-F5: ESC [ [ A..E
      if (i + 1 >= s_.size()) return Unfinished(i + 1, '[');
      const std::uint8_t f = At(i + 1);
      if (!IsFinal(f)) return i + 1;  // broken off: decode the byte afresh
      if (f >= 'A' && f <= 'E') Pressed(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (f - 'A')), 1);
      return i + 2;
    }
    const std::size_t paramStart = i;
    while (i < s_.size() && i < MaxSequence && IsParameter(At(i))) ++i;
    const std::string_view params = s_.substr(paramStart, i - paramStart);
    if (i >= MaxSequence) return OverLong(csi ? Dropping::CsiParameters : Dropping::Ss3Parameters);
    // rxvt ends a Shift-modified key with '$', which is otherwise an
    // intermediate byte.
    if (csi && i < s_.size() && At(i) == '$' && !params.empty()) {
      Tilde(params, '$');
      return i + 1;
    }
    while (i < s_.size() && i < MaxSequence && IsIntermediate(At(i))) ++i;
    if (i >= MaxSequence) return OverLong(Dropping::Intermediates);
    if (i >= s_.size()) return Unfinished(i, csi ? '[' : 'O');
    const std::uint8_t f = At(i);
    if (!IsFinal(f)) return i;  // broken off: drop it, decode the byte afresh
    if (csi && f == 'M' && i == paramStart) return MouseReport(i + 1);
    if (i - paramStart == params.size()) {  // no intermediates: a key we may know
      if (csi)
        CsiKey(params, f);
      else
        Ss3Key(params, f);
    }
    return i + 1;
  }

  // What has come is dropped; the rest will be as it comes.
  std::size_t OverLong(Dropping rest) {
    dropping_ = rest;
    return MaxSequence;
  }

  // The bytes ran out inside a sequence that began ESC and this byte.
  std::size_t Unfinished(std::size_t length, std::uint8_t second) {
    if (!final_) return 0;
    if (length == 2) {  // ESC [, ESC O, ESC ] ... alone: Alt with that key
      Extended(AltScan(second));
      return 2;
    }
    return s_.size();  // swallowed whole
  }

  // X10 mouse: button, column and row, a byte each of any value from 32 up
  // (or 0 beyond the terminal's reach); an ESC among them breaks it off.
  std::size_t MouseReport(std::size_t start) {
    std::size_t i = start;
    while (i < start + 3 && i < s_.size() && At(i) != Esc) ++i;
    if (i < start + 3 && i == s_.size() && !final_) return 0;
    return i;
  }

  struct Numbers {
    int count = 0;
    std::array<int, 4> value{};
    bool valid = true;
  };

  static Numbers Parse(std::string_view params) {
    Numbers n;
    if (params.empty()) return n;
    int current = 0;
    for (char c : params) {
      if (c >= '0' && c <= '9') {
        if (current < 10000) current = current * 10 + (c - '0');
      } else if (c == ';') {
        if (n.count < 4) n.value[n.count] = current;
        ++n.count;
        current = 0;
      } else {
        n.valid = false;  // private markers (< = > ?) and sub-parameters
        return n;
      }
    }
    if (n.count < 4) n.value[n.count] = current;
    ++n.count;
    return n;
  }

  static int Modifier(const Numbers& n) { return n.count >= 2 ? n.value[1] : 1; }

  void CsiKey(std::string_view params, std::uint8_t f) {
    if (f == '~' || f == '^' || f == '@') {
      Tilde(params, f);
      return;
    }
    const Numbers n = Parse(params);
    if (!n.valid) return;
    const int mod = Modifier(n);
    if (CursorOrFunctionKey(f, mod)) return;
    switch (f) {
      case 'Z': Pressed(NamedKey::BackTab, 1); break;
      // rxvt's Shift with the arrows, which the PC does not tell apart
      case 'a': Pressed(NamedKey::Up, 1); break;
      case 'b': Pressed(NamedKey::Down, 1); break;
      case 'c': Pressed(NamedKey::Right, 1); break;
      case 'd': Pressed(NamedKey::Left, 1); break;
      default: break;  // unknown: swallowed
    }
  }

  // The final letters that CSI and SS3 sequences share.
  bool CursorOrFunctionKey(std::uint8_t f, int mod) {
    std::optional<NamedKey> key;
    switch (f) {
      case 'A': key = NamedKey::Up; break;
      case 'B': key = NamedKey::Down; break;
      case 'C': key = NamedKey::Right; break;
      case 'D': key = NamedKey::Left; break;
      case 'H': key = NamedKey::Home; break;
      case 'F': key = NamedKey::End; break;
      case 'P': key = NamedKey::F1; break;
      case 'Q': key = NamedKey::F2; break;
      case 'R': key = NamedKey::F3; break;
      case 'S': key = NamedKey::F4; break;
      default: return false;
    }
    Pressed(*key, mod);
    return true;
  }

  // ESC [ number ~ (VT) and rxvt's variants ending in ^ (Ctrl), $ (Shift)
  // and @ (Ctrl-Shift).
  void Tilde(std::string_view params, std::uint8_t f) {
    const Numbers n = Parse(params);
    if (!n.valid || n.count == 0) return;
    int mod = Modifier(n);
    if (f == '^' || f == '@') mod = 5;
    if (f == '$') mod = 2;
    std::optional<NamedKey> key;
    switch (n.value[0]) {
      case 1:
      case 7: key = NamedKey::Home; break;
      case 2: key = NamedKey::Ins; break;
      case 3: key = NamedKey::Del; break;
      case 4:
      case 8: key = NamedKey::End; break;
      case 5: key = NamedKey::PgUp; break;
      case 6: key = NamedKey::PgDn; break;
      case 11: key = NamedKey::F1; break;
      case 12: key = NamedKey::F2; break;
      case 13: key = NamedKey::F3; break;
      case 14: key = NamedKey::F4; break;
      case 15: key = NamedKey::F5; break;
      case 17: key = NamedKey::F6; break;
      case 18: key = NamedKey::F7; break;
      case 19: key = NamedKey::F8; break;
      case 20: key = NamedKey::F9; break;
      case 21: key = NamedKey::F10; break;
      case 23: key = NamedKey::F11; break;
      case 24: key = NamedKey::F12; break;
      default: break;
    }
    if (key) Pressed(*key, mod);
  }

  void Ss3Key(std::string_view params, std::uint8_t f) {
    const Numbers n = Parse(params);
    if (!n.valid) return;
    // Old xterms put the modifier alone: ESC O 5 P.
    const int mod = n.count >= 2 ? n.value[1] : (n.count == 1 ? n.value[0] : 1);
    if (CursorOrFunctionKey(f, mod)) return;
    switch (f) {
      // rxvt's Ctrl with the arrows
      case 'a': Pressed(NamedKey::Up, 5); break;
      case 'b': Pressed(NamedKey::Down, 5); break;
      case 'c': Pressed(NamedKey::Right, 5); break;
      case 'd': Pressed(NamedKey::Left, 5); break;
      // the keypad in application mode types its characters
      case 'M': Ordinary(13); break;
      case 'X': Ordinary('='); break;
      case 'j': Ordinary('*'); break;
      case 'k': Ordinary('+'); break;
      case 'l': Ordinary(','); break;
      case 'm': Ordinary('-'); break;
      case 'n': Ordinary('.'); break;
      case 'o': Ordinary('/'); break;
      default:
        if (f >= 'p' && f <= 'y') Ordinary(static_cast<std::uint8_t>('0' + (f - 'p')));
        break;
    }
  }

  std::size_t Utf8() {
    const std::uint8_t lead = At(0);
    std::size_t length = 0;
    char32_t cp = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
      return Malformed();  // a stray continuation byte or an impossible lead byte
    }
    for (std::size_t i = 1; i < length; ++i) {
      if (i >= s_.size()) return final_ ? Malformed() : 0;
      const std::uint8_t b = At(i);
      if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return Malformed();
      cp = (cp << 6) | (b & 0x3F);
    }
    if (const Dropping string = StringOfC1(cp); string != Dropping::None) return StartString(string, length);
    // A character that stands for a control byte (U+263A for 0x01, ...)
    // would reach the program as Backspace, Enter or Escape: refused.
    const std::optional<std::uint8_t> byte = UnicodeToCp437(cp);
    if (byte && *byte >= 0x20)
      Ordinary(*byte);
    else
      Refused();
    return length;
  }

  // One refusal for a broken UTF-8 character: the byte that starts it and
  // the continuation bytes right after it, as many as that byte announces.
  // Until they have all come or something else has, it waits, so that the
  // same bytes ring the same bells however they arrive.
  std::size_t Malformed() {
    const std::size_t length = AnnouncedLength(At(0));
    std::size_t i = 1;
    while (i < length && i < s_.size() && IsContinuation(At(i))) ++i;
    if (i < length && i == s_.size() && !final_) return 0;
    Refused();
    return i;
  }

  std::string_view s_;
  bool final_;
  bool alt_;
  std::vector<DecodedInput>& out_;
  Dropping& dropping_;
};

// Drops the rest of an over-long sequence: up to and with its final byte,
// or up to a byte that cannot belong to it, which is decoded afresh.
std::size_t DropOverLong(std::string_view s, Dropping& dropping) {
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    const bool inParameters = dropping != Dropping::Intermediates;
    if (inParameters && IsParameter(b)) continue;
    if (IsIntermediate(b) && !(dropping == Dropping::CsiParameters && b == '$')) {
      dropping = Dropping::Intermediates;
      continue;
    }
    dropping = Dropping::None;
    return IsFinal(b) || b == '$' ? i + 1 : i;
  }
  return i;
}

// Swallows the body of a control string up to and with its terminator;
// returns the bytes taken.  An ESC that starts no ST ends the string and
// is decoded afresh.  UTF-8 characters are stepped over whole, so that the
// byte 0x9C inside one is no ST; one cut off at the end, or an ESC, waits
// for the rest unless the terminal is quiet.
std::size_t SwallowString(std::string_view s, bool final, Dropping& dropping) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    if (b == Esc) {
      if (i + 1 == s.size()) {
        if (!final) return i;
        dropping = Dropping::None;  // quiet after it: taken as the start of the ST
        return i + 1;
      }
      dropping = Dropping::None;
      return s[i + 1] == '\\' ? i + 2 : i;
    }
    if (b == StringTerminator || (b == Bel && dropping == Dropping::CommandString)) {
      dropping = Dropping::None;
      return i + 1;
    }
    const std::size_t length = AnnouncedLength(b);
    std::size_t n = 1;
    while (n < length && i + n < s.size() && IsContinuation(static_cast<std::uint8_t>(s[i + n]))) ++n;
    if (n < length && i + n == s.size() && !final) return i;
    if (b == 0xC2 && n == 2 && static_cast<std::uint8_t>(s[i + 1]) == StringTerminator) {
      dropping = Dropping::None;
      return i + 2;
    }
    i += n;
  }
  return i;
}

}  // namespace

std::vector<DecodedInput> KeyDecoder::Feed(std::string_view bytes, InputEnd end) {
  const bool final = end == InputEnd::NothingMore;
  held_.append(bytes);
  std::vector<DecodedInput> inputs;
  const std::string_view s = held_;
  std::size_t used = 0;
  while (used < s.size()) {
    if (IsString(dropping_)) {
      used += SwallowString(s.substr(used), final, dropping_);
      if (IsString(dropping_)) break;  // all taken, or the rest waits
      continue;
    }
    if (dropping_ != Dropping::None) {
      used += DropOverLong(s.substr(used), dropping_);
      continue;
    }
    Decoder decoder(s.substr(used), final, inputs, dropping_);
    const std::size_t one = decoder.One();
    if (one == 0) break;
    used += one;
  }
  held_.erase(0, used);
  // A quiet terminal ends whatever was unfinished.
  if (final) dropping_ = Dropping::None;
  return inputs;
}

std::vector<DecodedInput> DecodeTerminalInput(std::string_view bytes) {
  KeyDecoder decoder;
  return decoder.Feed(bytes, InputEnd::NothingMore);
}

std::string KeyboardBytes(KeyPair key) {
  if (key.character == 0) return std::string{'\0', static_cast<char>(key.scanCode)};
  return std::string(1, static_cast<char>(key.character));
}

}  // namespace kv

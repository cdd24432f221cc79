// The key decoder on arbitrary terminal bytes: whole, byte by byte and in
// pieces, it must give the same keys and bells, hold no more than one
// sequence's worth, hold nothing once the terminal is quiet, and never type
// the bytes of a sequence as text.  A control string made from the input
// and set among its bytes must give what a sequence of no key gives, whole
// and cut anywhere: nothing of its body may reach a field.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "terminal/key_decoder.h"

namespace {

using kv::DecodedInput;
using kv::InputEnd;
using kv::KeyDecoder;
using kv::fuzz::Require;

std::vector<DecodedInput> InPieces(std::string_view input, const std::size_t (&lengths)[3]) {
  KeyDecoder decoder;
  std::vector<DecodedInput> keys;
  std::size_t at = 0;
  for (std::size_t n = 0; at < input.size(); ++n) {
    const std::string_view piece = input.substr(at, lengths[n % 3]);
    at += piece.size();
    for (const DecodedInput& d : decoder.Feed(piece, InputEnd::MoreMayFollow)) keys.push_back(d);
    Require(decoder.Held() <= kv::MaxSequence, "the decoder holds at most one sequence");
  }
  for (const DecodedInput& d : decoder.Feed({}, InputEnd::NothingMore)) keys.push_back(d);
  Require(!decoder.Waiting() && decoder.Held() == 0, "a quiet terminal ends every unfinished key");
  return keys;
}

// ESC [ or ESC O, parameter bytes, intermediate bytes, one final byte: one
// sequence, however long, which may stand for one key at most.
bool OneSequence(std::string_view s) {
  if (s.size() < 3 || s[0] != '\x1b' || (s[1] != '[' && s[1] != 'O')) return false;
  bool onlyParameters = true;
  for (std::size_t i = 2; i + 1 < s.size(); ++i) {
    const bool parameter = s[i] >= 0x30 && s[i] <= 0x3F, intermediate = s[i] >= 0x20 && s[i] <= 0x2F;
    // Parameters come first; after an intermediate byte one breaks the sequence off.
    if (!intermediate && !(parameter && onlyParameters)) return false;
    // rxvt's '$' right after the parameters ends the sequence there.
    if (s[1] == '[' && s[i] == '$' && onlyParameters && i > 2) return false;
    onlyParameters = parameter;
  }
  return s.back() >= 0x40 && s.back() <= 0x7E;
}

// The five control strings and the ends each may have.
struct StringKind {
  std::string_view introducer;
  std::array<std::string_view, 4> terminators;
};
constexpr std::array<StringKind, 5> StringKinds = {{
    {"\x1b]", {"\x07", "\x1b\\", "\xc2\x9c", "\x9c"}},
    {"\x1bP", {"\x1b\\", "\xc2\x9c", "\x9c", "\x1b\\"}},
    {"\x1bX", {"\x1b\\", "\xc2\x9c", "\x9c", "\x1b\\"}},
    {"\x1b^", {"\x1b\\", "\xc2\x9c", "\x9c", "\x1b\\"}},
    {"\x1b_", {"\x1b\\", "\xc2\x9c", "\x9c", "\x1b\\"}},
}};

// The first three bytes choose the string and where it goes; the rest is
// cut into what comes before, the body (its printable bytes) and what
// comes after.  Checked against the same bytes with a sequence of no key
// in the string's place.
void CheckStringAmong(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return;
  const StringKind& kind = StringKinds[data[0] % StringKinds.size()];
  const std::string_view end = kind.terminators[(data[0] / StringKinds.size()) % kind.terminators.size()];
  const std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::size_t bodyStart = data[1] % (rest.size() + 1);
  const std::size_t bodyEnd = bodyStart + data[2] % (rest.size() - bodyStart + 1);
  std::string body;
  for (const char c : rest.substr(bodyStart, bodyEnd - bodyStart)) {
    if (c >= 0x20 && c <= 0x7E) body += c;
  }
  const std::string before(rest.substr(0, bodyStart)), after(rest.substr(bodyEnd));
  const std::string withString = before + std::string(kind.introducer) + body + std::string(end) + after;
  const std::vector<DecodedInput> keys = kv::DecodeTerminalInput(withString);
  Require(keys == kv::DecodeTerminalInput(before + "\x1b[99~" + after),
          "no byte of a string's body is a key");
  Require(InPieces(withString, {1, 1, 1}) == keys, "a string byte by byte gives the keys of the whole");
  const std::size_t cut = 1 + data[1] % 5, other = 1 + data[2] % 7;
  Require(InPieces(withString, {cut, 2, other}) == keys, "a string in pieces gives the keys of the whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<DecodedInput> whole = kv::DecodeTerminalInput(input);
  for (const DecodedInput& d : whole) {
    const bool refused = d.kind == DecodedInput::Kind::Refused;
    Require(!refused || (d.key.character == 0 && d.key.scanCode == 0), "a refusal carries no key");
    Require(refused || d.key.character == 0 || d.key.scanCode == 0, "a key is ordinary or extended");
  }
  Require(!OneSequence(input) || whole.size() <= 1, "no part of a sequence is typed as text");
  Require(InPieces(input, {1, 1, 1}) == whole, "byte by byte gives the keys of the whole");
  const std::size_t first = size > 0 ? data[0] % 7 : 0, last = size > 0 ? data[size - 1] % 5 : 0;
  Require(InPieces(input, {1 + first, 1 + last, 3}) == whole, "pieces give the keys of the whole");
  CheckStringAmong(data, size);
  return 0;
}

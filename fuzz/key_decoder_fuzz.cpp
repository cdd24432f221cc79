// The key decoder on arbitrary terminal bytes: whole, byte by byte and in
// pieces, it must give the same keys and bells, hold no more than one
// sequence's worth, hold nothing once the terminal is quiet, and never type
// the bytes of a sequence as text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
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
  return 0;
}

// What the fuzz targets share: a way to fail that the fuzzer notices, the
// real dictionary loaded once, and a reader that turns fuzz bytes into the
// numbers a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "morphology/engine.h"
#include "platform/services.h"
#include "words/words.h"

namespace kv::fuzz {

// A broken property ends the run the way a crash does, so that the fuzzer
// keeps the input and the replay test fails.
void Require(bool holds, const char* property);

// Whether the text is whole UTF-8: every character valid, none cut.
bool ValidUtf8(std::string_view text);

// data/RAFDATA.ENG: where it is, and its bytes.
std::string RealDictionaryPath();
const std::string& RealDictionaryBytes();

// Every eighth line of it and the lines of a few everyday keywords (BIG,
// CLASS, DOG, HOUSE, MORE, TALK), still in keyword order: a dictionary
// that loads ten times faster, for the target that starts the whole
// program on every input.
const std::string& SmallDictionaryBytes();

// The lexicon as start-up leaves it, built from the real dictionary on
// first use.  The fuzzer calls a target with nothing but its bytes, so
// this one lexicon is shared by every call; nothing changes it after it
// is built.
const Lexicon& RealLexicon();

// The library's engine on the real dictionary, opened on first use and
// shared the same way; each call reuses its records, one call at a time.
words::Engine& RealEngine();

// Takes numbers and texts off the front of the fuzz input; past its end
// every number is 0 and every text empty.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  std::uint8_t Byte();
  std::int16_t Int16();
  bool Bit() { return (Byte() & 1) != 0; }
  // The next n bytes, or as many as are left.
  std::string_view Take(std::size_t n);
  // The bytes up to the next `end` byte (which is taken too), or all the rest.
  std::string_view Until(char end);
  [[nodiscard]] std::string_view Rest() const { return rest_; }
  [[nodiscard]] bool Empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace kv::fuzz

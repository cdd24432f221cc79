// The rest of the platform: a clock, random numbers, a pause and the
// reading of text files.  Each is a small interface so that tests can put
// exact and fast stand-ins in their place.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/short_string.h"

namespace kv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Any value that changes from run to run; used once, to seed Random.
  virtual std::uint32_t Seed() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  // A uniform integer from 0 to n - 1 (n >= 1).
  virtual int Below(int n) = 0;
};

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void Milliseconds(int ms) = 0;
};

// A text file read line by line, in two steps to open it (name it, then
// open it for reading): every operation leaves a numeric result code (0 for
// success) that the caller takes and checks.
// Lines end at CR (the LF after it is skipped) or LF; a Ctrl-Z ends the
// file wherever it stands.  A line gives at most 80 bytes; the rest of a
// longer line is skipped.
class TextFile {
 public:
  virtual ~TextFile() = default;
  virtual void SetName(std::string_view name) = 0;
  virtual void Open() = 0;  // for reading
  virtual bool Eof() = 0;
  virtual Text80 ReadLine() = 0;
  // Eof and ReadLine in turn to the end, each line handed to take, as a
  // reader of the whole file does it; stops early at an operation that
  // fails (its result left pending) or when take gives false.  False when
  // the operation that failed was the end test.
  virtual bool ReadLines(const std::function<bool(std::string_view)>& take) = 0;
  virtual void Close() = 0;
  // The result of the most recent operation; taking it clears it.
  virtual std::int16_t TakeResult() = 0;
};

}  // namespace kv

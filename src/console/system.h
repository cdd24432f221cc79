// The rest of the platform: a clock, random numbers, a pause and the
// reading of text files.  Each is a small interface so that tests can put
// exact and fast stand-ins in their place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/short_string.h"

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

// A text file read line by line, the old way: every operation leaves a
// numeric result code (0 for success) that the caller takes and checks.
// Lines end at CR (the LF after it is skipped) or LF; a Ctrl-Z ends the
// file wherever it stands.  A line gives at most 80 bytes; the rest of a
// longer line is skipped.
class TextFile {
 public:
  virtual ~TextFile() = default;
  virtual void Assign(std::string_view name) = 0;
  virtual void Reset() = 0;  // open for reading
  virtual bool Eof() = 0;
  virtual Text80 ReadLine() = 0;
  virtual void Close() = 0;
  // The result of the most recent operation; taking it clears it.
  virtual std::int16_t TakeResult() = 0;
};

// Ends the program from wherever it is raised.  The entry point catches it,
// restores the terminal and shows the message again on the normal screen.
struct ProgramExit {
  int status = 0;
  std::string message;  // what was on the screen as the program ended, if any
};

}  // namespace kv

// Where the CLI's bytes go and where they come from: the standard streams
// of the process, or texts in memory when a test runs a command.
#pragma once

#include <cstddef>
#include <string_view>

namespace kv::cli {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of the bytes; false, with the errno of the failure (0 when it
  // gave none) in error, when it cannot.
  virtual bool Write(std::string_view bytes, int& error) = 0;
  // The end of the output: whatever it takes to know that it arrived.
  virtual bool Close(int& /*error*/) { return true; }
};

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to room bytes into `into`: how many, 0 at the end of the input, below
  // 0 for a read error, with its errno (0 when it gave none) in error.
  virtual std::ptrdiff_t Read(char* into, std::size_t room, int& error) = 0;
};

// Standard output, unbuffered by stdio (Output gathers the bytes); closing
// it is a failure unless it was closed from the start and nothing was
// written to it.
class StandardOutput : public ByteSink {
 public:
  StandardOutput();
  bool Write(std::string_view bytes, int& error) override;
  bool Close(int& error) override;
};

class StandardError : public ByteSink {
 public:
  bool Write(std::string_view bytes, int& error) override;
};

// Standard input; one that was closed when the program started reads as
// EBADF, even after a file the program opened has taken its number.
class StandardInput : public ByteSource {
 public:
  StandardInput();
  std::ptrdiff_t Read(char* into, std::size_t room, int& error) override;

 private:
  bool closed_ = false;
};

}  // namespace kv::cli

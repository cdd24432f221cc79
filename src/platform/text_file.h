// Text files on disk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/program_exit.h"
#include "platform/services.h"

namespace kv {

// The result codes a text file leaves, in the old DOS numbering.
namespace file_result {
inline constexpr std::int16_t Ok = 0;
inline constexpr std::int16_t FileNotFound = 2;
inline constexpr std::int16_t PathNotFound = 3;
inline constexpr std::int16_t TooManyOpenFiles = 4;
inline constexpr std::int16_t AccessDenied = 5;
inline constexpr std::int16_t InvalidHandle = 6;
inline constexpr std::int16_t InvalidAccessCode = 12;
inline constexpr std::int16_t InvalidDrive = 15;
inline constexpr std::int16_t ReadPastEnd = 100;
inline constexpr std::int16_t NotAssigned = 102;
inline constexpr std::int16_t NotOpen = 103;
inline constexpr std::int16_t DriveNotReady = 152;
inline constexpr std::int16_t DeviceReadFault = 161;
// A host error with no near code is given this plus its errno, which the
// message table does not list ("Unknown error") but a developer can decode.
inline constexpr std::int16_t UnlistedHostErrorBase = 1000;
}  // namespace file_result

// The nearest result code for a failure of the host's file interface.  ENOENT
// gives "file not found"; telling a missing directory apart needs the name,
// which DiskTextFile does itself.  EINTR never gets here: an interrupted
// call is made again, or the file abandoned when the program is to stop.
std::int16_t FileResultFromErrno(int error);

// The largest text file the reader takes.  The dictionary is some 50 KB;
// anything near this is not a dictionary, and reading it would only pass time.
inline constexpr std::int64_t MaxTextFileBytes = std::int64_t{16} << 20;

// A line gives at most this many bytes; the rest of a longer one is skipped.
inline constexpr std::size_t MaxLineBytes = Text80::Capacity;

// Reads a regular file through a buffer of fixed size, a line at a time.
//   SetName  names the file (never fails).
//   Open    opens it: 102 when never named, 5 for anything but a regular
//           file no larger than MaxTextFileBytes, else the host's result.
//   Eof     true at the end or at a Ctrl-Z; 103 when not open.
//   ReadLine  the next line, at most 80 bytes; 103 when not open, 100 past
//           the end, the host's result when reading fails (5 once the file
//           has grown past MaxTextFileBytes).
//   Close   103 when not open.
// Every operation sets the pending result to its own outcome.  A FIFO,
// device or socket is never opened, so no operation waits for a writer.
class DiskTextFile : public TextFile {
 public:
  // stopRequested, when given, is asked before every read: true abandons
  // the file by throwing ProgramExit{0, ""}, so a signal that ends the
  // program is not held up by a long read.
  explicit DiskTextFile(bool (*stopRequested)() = nullptr) : stopRequested_(stopRequested) {}

  void SetName(std::string_view name) override;
  void Open() override;
  bool Eof() override;
  Text80 ReadLine() override;
  bool ReadLines(const std::function<bool(std::string_view)>& take) override;
  void Close() override;
  std::int16_t TakeResult() override;

 protected:
  // Where the bytes come from; a file held in memory overrides all three.
  // OpenSource gives false with result_ set when the file cannot be read.
  virtual bool OpenSource(const std::string& name);
  // Up to size bytes: how many were read, 0 at the end, or -1 with the
  // failure's code in readError_.
  virtual std::ptrdiff_t ReadSource(char* buffer, std::size_t size);
  virtual void CloseSource();

  void ThrowIfStopRequested() const;

  std::int16_t result_ = 0;
  std::int16_t readError_ = 0;

 private:
  // The next byte, reading more when the buffer is spent; -1 at the end of
  // the file or when reading failed (readError_ then holds the code).
  int Peek();
  void Refill();
  // The next line as ReadLine gives it: in the buffer when it lies there
  // whole, else gathered in spill.
  std::string_view NextLine(std::array<char, MaxLineBytes>& spill);

  bool (*stopRequested_)() = nullptr;
  std::string name_;
  bool assigned_ = false;
  bool open_ = false;
  // The open descriptor; closed with the object, never copied.
  class Descriptor {
   public:
    Descriptor() = default;
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
      std::swap(fd_, other.fd_);
      return *this;
    }
    ~Descriptor() { Close(); }
    void Take(int fd) {
      Close();
      fd_ = fd;
    }
    void Close();
    [[nodiscard]] int get() const { return fd_; }

   private:
    int fd_ = -1;
  };
  Descriptor fd_;
  std::unique_ptr<char[]> buffer_;  // BufferBytes while open
  std::size_t begin_ = 0;           // the unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  bool sourceDone_ = false;    // the end, a Ctrl-Z or a failure was met
  bool skipLineFeed_ = false;  // the last line ended at a CR
  std::int64_t bytesRead_ = 0;
};

}  // namespace kv

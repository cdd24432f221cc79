// Text files on disk, and the same reader over bytes held in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace kv {

// The result codes a text file leaves.  The numbers are those the screen's
// file-error messages are listed by.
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
// which DiskTextFile does itself.
std::int16_t FileResultFromErrno(int error);

// Reads the whole file when it is opened and serves its lines from memory.
//   SetName  names the file (never fails).
//   Open     opens it: 102 when never named, else the host's result.
//   Eof     true at the end or at a Ctrl-Z; 103 when not open.
//   ReadLine  the next line, at most 80 bytes; 103 when not open, 100 past the end.
//   Close   103 when not open.
// Every operation sets the pending result to its own outcome.
class DiskTextFile : public TextFile {
 public:
  void SetName(std::string_view name) override;
  void Open() override;
  bool Eof() override;
  Text80 ReadLine() override;
  void Close() override;
  std::int16_t TakeResult() override;

 protected:
  // Where the bytes come from; the in-memory file overrides it.
  // Returns the bytes, or sets result_ and returns nothing.
  virtual std::optional<std::string> OpenBytes(const std::string& name);
  std::int16_t result_ = 0;

 private:
  std::string name_;
  bool assigned_ = false;
  bool open_ = false;
  std::string bytes_;
  std::size_t pos_ = 0;
};

}  // namespace kv

#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

namespace {

constexpr char CtrlZ = 26;
constexpr std::size_t MaxLineBytes = 80;

// The directory part of a name, "." when it has none.
std::string DirectoryOf(const std::string& name) {
  const auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Closes the descriptor however the function leaves.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::int16_t FileResultFromErrno(int error) {
  using namespace file_result;
  switch (error) {
    case 0: return Ok;
    case ENOENT: return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return PathNotFound;
    case EMFILE:
    case ENFILE: return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return AccessDenied;
    case EBADF: return InvalidHandle;
    case EINVAL: return InvalidAccessCode;
    case ENODEV:
    case ENXIO: return InvalidDrive;
#ifdef ENOMEDIUM
    case ENOMEDIUM: return DriveNotReady;
#endif
    case EIO: return DeviceReadFault;
    default:
      return static_cast<std::int16_t>(error > 0 && error < 20000 ? UnlistedHostErrorBase + error
                                                                  : UnlistedHostErrorBase);
  }
}

void DiskTextFile::SetName(std::string_view name) {
  if (open_) Close();
  name_ = std::string(name);
  assigned_ = true;
  open_ = false;
  result_ = file_result::Ok;
}

void DiskTextFile::Open() {
  if (!assigned_) {
    result_ = file_result::NotAssigned;
    return;
  }
  open_ = false;
  bytes_.clear();
  pos_ = 0;
  result_ = file_result::Ok;
  std::optional<std::string> bytes = OpenBytes(name_);
  if (!bytes) return;
  bytes_ = std::move(*bytes);
  // A Ctrl-Z is the end of the file wherever it stands.
  if (const auto eof = bytes_.find(CtrlZ); eof != std::string::npos) bytes_.resize(eof);
  open_ = true;
}

bool DiskTextFile::Eof() {
  if (!open_) {
    result_ = file_result::NotOpen;
    return true;
  }
  result_ = file_result::Ok;
  return pos_ >= bytes_.size();
}

Text80 DiskTextFile::ReadLine() {
  Text80 line;
  if (!open_) {
    result_ = file_result::NotOpen;
    return line;
  }
  if (pos_ >= bytes_.size()) {
    result_ = file_result::ReadPastEnd;
    return line;
  }
  result_ = file_result::Ok;
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  const std::size_t length = pos_ - start;
  line.Assign(std::string_view(bytes_).substr(start, length < MaxLineBytes ? length : MaxLineBytes));
  if (pos_ < bytes_.size()) {
    // CR ends the line and takes the LF after it along; a lone LF ends it too.
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return line;
}

void DiskTextFile::Close() {
  if (!open_) {
    result_ = file_result::NotOpen;
    return;
  }
  open_ = false;
  bytes_.clear();
  bytes_.shrink_to_fit();
  pos_ = 0;
  result_ = file_result::Ok;
}

std::int16_t DiskTextFile::TakeResult() {
  const std::int16_t result = result_;
  result_ = file_result::Ok;
  return result;
}

std::optional<std::string> DiskTextFile::OpenBytes(const std::string& name) {
  const FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    // A missing directory on the way is a missing path, not a missing file.
    if (error == ENOENT && !IsDirectory(DirectoryOf(name))) {
      result_ = file_result::PathNotFound;
    } else {
      result_ = FileResultFromErrno(error);
    }
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result_ = FileResultFromErrno(errno);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    result_ = file_result::AccessDenied;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      result_ = FileResultFromErrno(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    const std::string_view chunk(buffer, static_cast<std::size_t>(got));
    // Nothing after a Ctrl-Z is ever read, so stop fetching there.
    if (const auto eof = chunk.find(CtrlZ); eof != std::string_view::npos) {
      bytes.append(chunk.substr(0, eof));
      break;
    }
    bytes.append(chunk);
  }
  return bytes;
}

}  // namespace kv

#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

namespace kv {

namespace {

constexpr char CtrlZ = 26;

// Big enough that a dictionary takes a few reads, small enough that the
// pages it touches cost little.
constexpr std::size_t BufferBytes = std::size_t{16} << 10;

// The first CR or LF in [first, last), or last.  Sixteen bytes at a step
// where the processor compares them at once (a line of the dictionary is
// some forty bytes, too short for a search call per line end to pay), else
// by a word-wide search for each of the two, in windows short enough that a
// file with only one kind of line end is not searched ahead to its end per line.
const char* LineEnd(const char* first, const char* last) {
#if defined(__SSE2__)
  const __m128i crs = _mm_set1_epi8('\r');
  const __m128i lfs = _mm_set1_epi8('\n');
  while (last - first >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
    const auto ends = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, crs), _mm_cmpeq_epi8(bytes, lfs))));
    if (ends != 0) return first + std::countr_zero(ends);
    first += 16;
  }
  while (first != last && *first != '\r' && *first != '\n') ++first;
  return first;
#else
  constexpr std::size_t Window = 128;
  while (first != last) {
    const auto width = std::min<std::size_t>(Window, static_cast<std::size_t>(last - first));
    const auto* cr = static_cast<const char*>(std::memchr(first, '\r', width));
    const std::size_t before = cr != nullptr ? static_cast<std::size_t>(cr - first) : width;
    const auto* lf = static_cast<const char*>(std::memchr(first, '\n', before));
    if (lf != nullptr) return lf;
    if (cr != nullptr) return cr;
    first += width;
  }
  return last;
#endif
}

// The directory part of a name, "." when it has none.
std::string DirectoryOf(const std::string& name) {
  const auto slash = name.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

// A removed directory, the current one above all, can still be looked at
// but has no links left and can hold no file.
bool IsLiveDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_nlink > 0;
}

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
    case EAGAIN:  // a file that would make a non-blocking read wait
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return DriveNotReady;
    case EIO: return DeviceReadFault;
    default:
      return static_cast<std::int16_t>(error > 0 && error < 20000 ? UnlistedHostErrorBase + error
                                                                  : UnlistedHostErrorBase);
  }
}

void DiskTextFile::Descriptor::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void DiskTextFile::ThrowIfStopRequested() const {
  if (stopRequested_ != nullptr && stopRequested_()) throw ProgramExit{0, ""};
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
  if (open_) CloseSource();
  open_ = false;
  begin_ = end_ = 0;
  sourceDone_ = false;
  skipLineFeed_ = false;
  bytesRead_ = 0;
  readError_ = file_result::Ok;
  result_ = file_result::Ok;
  if (!OpenSource(name_)) return;
  // Every byte of it is read into before it is looked at.
  if (!buffer_) buffer_.reset(new char[BufferBytes]);
  open_ = true;
}

void DiskTextFile::Refill() {
  begin_ = end_ = 0;
  if (sourceDone_) return;
  ThrowIfStopRequested();
  const std::ptrdiff_t got = ReadSource(buffer_.get(), BufferBytes);
  if (got <= 0) {
    sourceDone_ = true;
    return;
  }
  bytesRead_ += got;
  if (bytesRead_ > MaxTextFileBytes) {
    // Grown past what was allowed at the opening (or never told its size).
    readError_ = file_result::AccessDenied;
    sourceDone_ = true;
    return;
  }
  end_ = static_cast<std::size_t>(got);
  // Nothing after a Ctrl-Z is ever read, so stop fetching there.
  if (const void* ctrlZ = std::memchr(buffer_.get(), CtrlZ, end_); ctrlZ != nullptr) {
    end_ = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer_.get());
    sourceDone_ = true;
  }
}

int DiskTextFile::Peek() {
  if (begin_ == end_) Refill();
  if (begin_ == end_) return -1;
  return static_cast<unsigned char>(buffer_[begin_]);
}

bool DiskTextFile::Eof() {
  if (!open_) {
    result_ = file_result::NotOpen;
    return true;
  }
  result_ = file_result::Ok;
  // CR ends the line and takes the LF after it along.
  if (skipLineFeed_ && Peek() == '\n') ++begin_;
  skipLineFeed_ = false;
  // A failed read is not the end: the next ReadLine reports it.
  return Peek() < 0 && readError_ == file_result::Ok;
}

Text80 DiskTextFile::ReadLine() {
  std::array<char, MaxLineBytes> spill;
  return NextLine(spill);
}

bool DiskTextFile::ReadLines(const std::function<bool(std::string_view)>& take) {
  std::array<char, MaxLineBytes> spill;
  for (;;) {
    const bool atEnd = Eof();
    if (result_ != file_result::Ok) return false;
    if (atEnd) return true;
    const std::string_view line = NextLine(spill);
    if (result_ != file_result::Ok || !take(line)) return true;
  }
}

std::string_view DiskTextFile::NextLine(std::array<char, MaxLineBytes>& spill) {
  if (!open_) {
    result_ = file_result::NotOpen;
    return {};
  }
  if (skipLineFeed_ && Peek() == '\n') ++begin_;
  skipLineFeed_ = false;
  if (Peek() < 0) {
    result_ = readError_ != file_result::Ok ? readError_ : file_result::ReadPastEnd;
    return {};
  }
  // Most lines lie whole in the buffer and are given from there.
  {
    const char* first = buffer_.get() + begin_;
    const char* last = buffer_.get() + end_;
    const char* stop = LineEnd(first, last);
    if (stop != last) {
      skipLineFeed_ = *stop == '\r';
      begin_ = static_cast<std::size_t>(stop + 1 - buffer_.get());
      result_ = readError_;
      return {first, std::min<std::size_t>(static_cast<std::size_t>(stop - first), MaxLineBytes)};
    }
  }
  // Whole runs of the buffer at a time: the line may span several refills.
  std::size_t keptLength = 0;
  while (Peek() >= 0) {
    const char* first = buffer_.get() + begin_;
    const char* last = buffer_.get() + end_;
    const char* stop = LineEnd(first, last);
    const auto run = static_cast<std::size_t>(stop - first);
    const std::size_t taken = std::min(run, MaxLineBytes - keptLength);
    std::copy_n(first, taken, spill.begin() + static_cast<std::ptrdiff_t>(keptLength));
    keptLength += taken;
    begin_ += run;
    if (stop != last) {
      skipLineFeed_ = *stop == '\r';
      ++begin_;
      break;
    }
  }
  result_ = readError_;
  return {spill.data(), keptLength};
}

void DiskTextFile::Close() {
  if (!open_) {
    result_ = file_result::NotOpen;
    return;
  }
  CloseSource();
  open_ = false;
  buffer_.reset();
  begin_ = end_ = 0;
  result_ = file_result::Ok;
}

std::int16_t DiskTextFile::TakeResult() {
  const std::int16_t result = result_;
  result_ = file_result::Ok;
  return result;
}

bool DiskTextFile::OpenSource(const std::string& name) {
  // Only a regular file is read.  Looking first means a FIFO or a device is
  // never opened at all; the check after opening closes the gap in between.
  struct stat info {};
  if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    result_ = file_result::AccessDenied;
    return false;
  }
  int fd = -1;
  for (;;) {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0 || errno != EINTR) break;
    ThrowIfStopRequested();
  }
  if (fd < 0) {
    const int error = errno;
    // A missing directory on the way is a missing path, not a missing file.
    if (error == ENOENT && !IsLiveDirectory(DirectoryOf(name))) {
      result_ = file_result::PathNotFound;
    } else {
      result_ = FileResultFromErrno(error);
    }
    return false;
  }
  fd_.Take(fd);
  if (::fstat(fd, &info) != 0) {
    result_ = FileResultFromErrno(errno);
    fd_.Close();
    return false;
  }
  if (!S_ISREG(info.st_mode) || info.st_size > MaxTextFileBytes) {
    result_ = file_result::AccessDenied;
    fd_.Close();
    return false;
  }
  return true;
}

std::ptrdiff_t DiskTextFile::ReadSource(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_.get(), buffer, size);
    if (got >= 0) return got;
    if (errno != EINTR) {
      readError_ = FileResultFromErrno(errno);
      return -1;
    }
    ThrowIfStopRequested();
  }
}

void DiskTextFile::CloseSource() { fd_.Close(); }

}  // namespace kv

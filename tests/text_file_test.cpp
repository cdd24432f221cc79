/*
 * Checks a text-file reader in two forms, one over bytes in memory and one on disk, against a
 * shared table of byte strings and the lines they must give. A file is named, opened, read with
 * Eof and ReadLine or with ReadLines, then closed. A call that fails still returns an ordinary
 * value and leaves a code, which TakeResult hands over and clears. The memory form can serve its
 * bytes in small pieces; the disk tests build files, links, sockets and FIFOs to pin down the
 * codes of opening failures.
 */
#include "platform/text_file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/memory_text_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Reads a file to its end the way the loader does, failing on any result.
std::vector<std::string> ReadAllLines(TextFile& file) {
  std::vector<std::string> lines;
  file.SetName("ANY.TXT");
  EXPECT_EQ(file.TakeResult(), 0);
  file.Open();
  EXPECT_EQ(file.TakeResult(), 0);
  // The bound turns an Eof that stays false into a failed comparison instead of a hang; no case in
  // LineCases expects more than four lines.
  for (int guard = 0; guard < 100; ++guard) {
    const bool atEnd = file.Eof();
    EXPECT_EQ(file.TakeResult(), 0);
    if (atEnd) break;
    lines.push_back(file.ReadLine().str());
    EXPECT_EQ(file.TakeResult(), 0);
  }
  file.Close();
  EXPECT_EQ(file.TakeResult(), 0);
  return lines;
}

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// The 80 kept characters and the 10 dropped ones are different letters, so a wrong cut shows. This
// must stay above LineCases, whose initialiser reads it at start-up.
const std::string Long90 = std::string(80, 'a') + std::string(10, 'b');

// CR LF together is one line end, and so is either byte alone: in "a\r\r\nb" the first CR ends "a"
// and the second, with its LF, ends an empty line. A line end as the last bytes adds no further
// line. Literals are split after Ctrl-Z because a hex escape would swallow a following letter from
// a to f.
const LinesCase LineCases[] = {
    {"empty file", "", {}},
    {"one line with CR LF", "abc\r\n", {"abc"}},
    {"last line without a line end", "abc\r\ndef", {"abc", "def"}},
    {"empty lines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
    {"lone LF ends a line", "a\nb\n", {"a", "b"}},
    {"lone CR ends a line", "a\rb\r", {"a", "b"}},
    {"CR CR is two line ends", "a\r\r\nb", {"a", "", "b"}},
    {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
    {"Ctrl-Z mid-line ends the file",
     "abc\r\nde\x1a"
     "fg\r\nhij\r\n",
     {"abc", "de"}},
    {"Ctrl-Z at the start of a line",
     "abc\r\n\x1a"
     "def\r\n",
     {"abc"}},
    {"Ctrl-Z as the first byte",
     "\x1a"
     "abc",
     {}},
    {"longer than 80: the rest is skipped", Long90 + "\r\nnext\r\n", {std::string(80, 'a'), "next"}},
    {"exactly 80", std::string(80, 'c') + "\r\n", {std::string(80, 'c')}},
    {"long last line without a line end", Long90, {std::string(80, 'a')}},
    {"a line end far past column 80",
     std::string(300, 'd') + "\nx\r" + std::string(200, 'e') + "\ry",
     {std::string(80, 'd'), "x", std::string(80, 'e'), "y"}},
    {"NUL and high bytes are text", std::string("a\0\x82\xff", 4) + "\r\n", {std::string("a\0\x82\xff", 4)}},
    {"tabs and blanks are kept", " a\tb  \r\n", {" a\tb  "}},
};

TEST(MemoryTextFile, ReadsLinesByTheLineEndRules) {
  // Bytes arriving a few at a time put every line end and Ctrl-Z on a
  // buffer edge somewhere; the lines must not change.
  for (const std::size_t piece : {0, 1, 2, 3}) {
    for (const auto& c : LineCases) {
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
      MemoryTextFile file(c.bytes);
      file.ServeInPiecesOf(piece);
      EXPECT_EQ(ReadAllLines(file), c.lines);
    }
  }
}

// ReadLines hands over the lines that Eof and ReadLine read one by one, with
// the same result at the end: on the cases above and on made-up files of
// every kind of line end, Ctrl-Z, long lines, and bytes served in pieces
// that put the line ends on the buffer's edges.
TEST(MemoryTextFile, ReadLinesGivesWhatReadLineGives) {
  const auto lineByLine = [](const std::string& bytes, std::size_t piece) {
    MemoryTextFile file(bytes);
    file.ServeInPiecesOf(piece);
    file.SetName("ANY.TXT");
    file.Open();
    std::vector<std::string> lines;
    while (!file.Eof() && file.TakeResult() == 0) lines.push_back(file.ReadLine().str());
    return lines;
  };
  // The callback asks to stop once stopAfter lines are in; -1 equals no size, so then the whole
  // file is read. Stopping early is not a failure: ReadLines must still return true and leave 0.
  const auto allAtOnce = [](const std::string& bytes, std::size_t piece, int stopAfter) {
    MemoryTextFile file(bytes);
    file.ServeInPiecesOf(piece);
    file.SetName("ANY.TXT");
    file.Open();
    std::vector<std::string> lines;
    const bool passed = file.ReadLines([&](std::string_view line) {
      lines.emplace_back(line);
      return static_cast<int>(lines.size()) != stopAfter;
    });
    EXPECT_TRUE(passed);
    EXPECT_EQ(file.TakeResult(), 0);
    return lines;
  };
  std::mt19937 rng(17);
  static constexpr std::string_view Bytes = "ab \r\n\r\n\x1a";
  std::vector<std::string> files;
  for (const auto& c : LineCases) files.push_back(c.bytes);
  for (int k = 0; k < 300; ++k) {
    std::string bytes;
    for (unsigned n = rng() % 40; n > 0; --n) {
      // One run in eight has 60 to 159 letters, to fall on either side of the 80-character limit;
      // the others have 0 to 9.
      bytes.append(rng() % 8 == 0 ? 60 + rng() % 100 : rng() % 10, 'x');
      // The divisor is 7 nine times in ten, which leaves out Ctrl-Z, the last of the 8 bytes.
      // Ctrl-Z thus comes up about once in 80 picks; more of them would end the files too early.
      bytes += Bytes[rng() % (Bytes.size() - (rng() % 10 == 0 ? 0 : 1))];
    }
    // Now and then a file larger than the reader's buffer.
    if (k % 50 == 0) bytes = std::string(40000, 'y') + "\r\n" + bytes + std::string(20000, 'z');
    files.push_back(bytes);
  }
  for (const std::string& bytes : files) {
    for (const std::size_t piece : {0, 1, 3, 7}) {
      SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 60)) + ", pieces of " + std::to_string(piece));
      const std::vector<std::string> expected = lineByLine(bytes, piece);
      ASSERT_EQ(allAtOnce(bytes, piece, -1), expected);
      // With more than two lines, stopping after the second leaves something unread, so the early
      // stop makes a difference.
      if (expected.size() > 2) {
        const std::vector<std::string> firstTwo(expected.begin(), expected.begin() + 2);
        ASSERT_EQ(allAtOnce(bytes, piece, 2), firstTwo);
      }
    }
  }
}

TEST(MemoryTextFile, AFileGrownPastTheLimitFailsInsteadOfBeingReadForEver) {
  // One endless line: the reader must give up once the limit is passed.
  MemoryTextFile file(std::string(static_cast<std::size_t>(MaxTextFileBytes) + 1, 'x'));
  file.SetName("X");
  file.Open();
  ASSERT_EQ(file.TakeResult(), 0);
  EXPECT_FALSE(file.Eof());
  // Looking for the line end takes ReadLine past the limit. It still returns the 80 characters it
  // kept; the failure shows only in the result, as the same 5 that opening an oversized disk file
  // gives.
  EXPECT_EQ(file.ReadLine().str(), std::string(80, 'x'));
  EXPECT_EQ(file.TakeResult(), 5);
}

// Gives each test an empty directory. The process id in its name keeps test processes running side
// by side apart, and SetUp clears what an earlier run may have left there.
class DiskTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kv_text_file_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_ / "locked.txt", fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }
  // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of its
  // statement, so the file is complete before its path is returned.
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Opening a FIFO for reading normally waits for a writer, so the case using this one also shows
  // that Open does not hang.
  std::string Fifo(const std::string& name) {
    const fs::path path = dir_ / name;
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path.string();
  }
  std::string Link(const std::string& name, const std::string& target) {
    const fs::path path = dir_ / name;
    fs::create_symlink(target, path);
    return path.string();
  }
  std::string Socket(const std::string& name) {
    const fs::path path = dir_ / name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the socket's name on disk, and the name outlives the descriptor, so
    // the path returned still leads to a socket.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    return path.string();
  }
  std::string Sparse(const std::string& name, std::int64_t size) {
    std::string path = Write(name, "");
    // This sets a length without writing data, so even the terabyte case takes next to no space
    // where the file system supports holes.
    EXPECT_EQ(::truncate(path.c_str(), size), 0) << "cannot make a sparse file of " << size << " bytes";
    return path;
  }
  // The result code of opening name.
  static std::int16_t OpenResult(const std::string& name) {
    DiskTextFile file;
    file.SetName(name);
    EXPECT_EQ(file.TakeResult(), 0);  // naming never fails
    file.Open();
    return file.TakeResult();
  }
  fs::path dir_;
};

TEST_F(DiskTextFileTest, ReadsTheSameLinesAsTheMemoryFile) {
  for (const auto& c : LineCases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write("lines.txt", c.bytes);
    DiskTextFile file;
    std::vector<std::string> lines;
    file.SetName(path);
    file.Open();
    ASSERT_EQ(file.TakeResult(), 0);
    while (!file.Eof()) lines.push_back(file.ReadLine().str());
    file.Close();
    EXPECT_EQ(file.TakeResult(), 0);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(DiskTextFileTest, ReadsAFileLargerThanOneBuffer) {
  std::string bytes;
  // The lines take 8 to 12 bytes each, 348890 bytes in all, so their ends fall at varying offsets
  // in the reader's buffer.
  for (int i = 0; i < 30000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  DiskTextFile file;
  file.SetName(Write("big.txt", bytes));
  file.Open();
  ASSERT_EQ(file.TakeResult(), 0);
  int count = 0;
  std::string last;
  while (!file.Eof()) {
    last = file.ReadLine().str();
    ++count;
  }
  EXPECT_EQ(count, 30000);
  EXPECT_EQ(last, "line 29999");
}

// Code 2 means that only the last name is missing, 3 that a directory on the way is missing or is
// no directory, and 5 that the name exists but is no regular file within the size limit.
// MaxTextFileBytes itself still opens; one byte more does not.
TEST_F(DiskTextFileTest, OpeningFailuresGiveTheirDosCodes) {
  Write("present.txt", "x\r\n");
  fs::create_directories(dir_ / "sub");
  const struct {
    const char* what;
    std::string name;
    std::int16_t code;
  } cases[] = {
      {"present file", (dir_ / "present.txt").string(), 0},
      {"missing file", (dir_ / "RAFDATA.ENG").string(), 2},
      {"missing file in the current directory", "kv-no-such-file-here.eng", 2},
      {"empty name", "", 2},
      {"missing directory", (dir_ / "nowhere" / "RAFDATA.ENG").string(), 3},
      {"a file used as a directory", (dir_ / "present.txt" / "RAFDATA.ENG").string(), 3},
      {"a directory", (dir_ / "sub").string(), 5},
      {"a FIFO without a writer", Fifo("fifo"), 5},
      {"a device", "/dev/zero", 5},
      {"a link to a device", Link("zero", "/dev/zero"), 5},
      {"a terminal", Link("tty", "/dev/tty"), 5},
      {"a socket", Socket("socket"), 5},
      {"a sparse file over the size limit", Sparse("huge", MaxTextFileBytes + 1), 5},
      {"a sparse file of a terabyte", Sparse("tera", std::int64_t{1} << 40), 5},
      {"a file just at the size limit", Sparse("limit", MaxTextFileBytes), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OpenResult(c.name), c.code);
  }
}

// Opening a relative name in a removed directory fails with ENOENT, just as a missing file does,
// yet the result must be 3 and not 2, because the path itself is gone.
TEST_F(DiskTextFileTest, ARemovedCurrentDirectoryIsAMissingPath) {
  const fs::path before = fs::current_path();
  fs::create_directories(dir_ / "gone");
  fs::current_path(dir_ / "gone");
  fs::remove(dir_ / "gone");
  const std::int16_t code = OpenResult("RAFDATA.ENG");
  // The current directory belongs to the whole process, so it is put back before the check; later
  // tests need one that exists.
  fs::current_path(before);
  EXPECT_EQ(code, 3);
}

bool NeverStop() { return false; }
bool StopNow() { return true; }

TEST_F(DiskTextFileTest, AStopRequestAbandonsTheFileAtTheNextRead) {
  const std::string path = Write("lines.txt", "a\r\nb\r\n");
  {
    SCOPED_TRACE("no stop requested");
    DiskTextFile file(NeverStop);
    file.SetName(path);
    file.Open();
    ASSERT_EQ(file.TakeResult(), 0);
    EXPECT_EQ(file.ReadLine().str(), "a");
    EXPECT_EQ(file.ReadLine().str(), "b");
    EXPECT_TRUE(file.Eof());
  }
  {
    SCOPED_TRACE("stop requested");
    DiskTextFile file(StopNow);
    file.SetName(path);
    // Open still succeeds with a stop pending. The request takes effect when bytes are first
    // needed, here in Eof, which must throw ProgramExit rather than return.
    file.Open();
    ASSERT_EQ(file.TakeResult(), 0);
    try {
      file.Eof();
      ADD_FAILURE() << "the file was read although the program is to stop";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 0);
      EXPECT_EQ(exit.message, "");
    }
  }
}

TEST_F(DiskTextFileTest, AnUnreadableFileIsAccessDenied) {
  const std::string path = Write("locked.txt", "x\r\n");
  fs::permissions(path, fs::perms::none);
  if (::access(path.c_str(), R_OK) == 0)
    GTEST_SKIP() << "this user reads files regardless of their mode (root)";
  EXPECT_EQ(OpenResult(path), 5);
}

TEST(TextFileResults, OperationsOutOfTurnLeaveTheirCodes) {
  {
    SCOPED_TRACE("never named");
    MemoryTextFile file("abc\r\n");
    file.Open();
    EXPECT_EQ(file.TakeResult(), 102);
    // Eof is true for a file that is not open, so a loop that runs until Eof ends even when its
    // opening failed.
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.TakeResult(), 103);
    EXPECT_EQ(file.ReadLine().str(), "");
    EXPECT_EQ(file.TakeResult(), 103);
    file.Close();
    EXPECT_EQ(file.TakeResult(), 103);
  }
  {
    SCOPED_TRACE("named, not opened");
    MemoryTextFile file("abc\r\n");
    file.SetName("X");
    file.ReadLine();
    EXPECT_EQ(file.TakeResult(), 103);
  }
  {
    SCOPED_TRACE("read past the end");
    MemoryTextFile file("abc\r\n");
    file.SetName("X");
    file.Open();
    EXPECT_EQ(file.ReadLine().str(), "abc");
    EXPECT_EQ(file.TakeResult(), 0);
    EXPECT_EQ(file.ReadLine().str(), "");
    EXPECT_EQ(file.TakeResult(), 100);
    EXPECT_EQ(file.TakeResult(), 0);  // taking the result clears it
  }
  {
    SCOPED_TRACE("closed twice, then opened again from the start");
    MemoryTextFile file("abc\r\n");
    file.SetName("X");
    file.Open();
    file.ReadLine();
    file.Close();
    EXPECT_EQ(file.TakeResult(), 0);
    file.Close();
    EXPECT_EQ(file.TakeResult(), 103);
    // The name survives Close, so the file can be opened again without SetName, and reading
    // restarts at the first line.
    file.Open();
    EXPECT_EQ(file.TakeResult(), 0);
    EXPECT_EQ(file.ReadLine().str(), "abc");
  }
  {
    SCOPED_TRACE("an opening that fails leaves the file closed");
    MemoryTextFile file = MemoryTextFile::Failing(5);
    file.SetName("X");
    file.Open();
    EXPECT_EQ(file.TakeResult(), 5);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.TakeResult(), 103);
  }
}

// Several errno values share one code. One without a code of its own becomes 1000 plus its number:
// on Linux ENOMEM is 12 and gives 1012, which cannot be mistaken for the 12 that EINVAL gives.
TEST(FileResultFromErrno, GivesTheNearestDosCode) {
  const struct {
    int error;
    std::int16_t code;
  } cases[] = {
      {0, 0},
      {ENOENT, 2},
      {ENOTDIR, 3},
      {ENAMETOOLONG, 3},
      {ELOOP, 3},
      {EMFILE, 4},
      {ENFILE, 4},
      {EACCES, 5},
      {EPERM, 5},
      {EISDIR, 5},
      {EBADF, 6},
      {EINVAL, 12},
      {ENODEV, 15},
      {ENXIO, 15},
      {EIO, 161},
      {EAGAIN, 152},
      {ENOMEM, 1000 + ENOMEM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileResultFromErrno(c.error), c.code);
  }
}

}  // namespace
}  // namespace kv

// The CLI's output buffer and input lines on streams in memory: what reaches
// the sink and when, a failed write and its reason, lines of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/input_lines.h"
#include "cli/output.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

std::vector<std::string> LinesOf(const std::string& input, std::size_t piece,
                                 std::size_t maxLine = std::size_t{1} << 20) {
  test::MemorySink sink;
  Output out(sink);
  test::MemorySource source(input, piece);
  InputLines lines(source, out, maxLine);
  std::vector<std::string> read;
  std::string_view line;
  while (lines.Next(line)) read.emplace_back(line);
  return read;
}

TEST(InputLines, GivesEveryLineWithoutItsNewlineWhateverItHolds) {
  const std::string nul("a\0b", 3);
  const std::string longLine(200000, 'x');  // past the first buffer: it grows up to the line's bound
  const struct {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"crlf\r\n\r\n", {"crlf\r", "\r"}},
      {nul + "\n", {nul}},
      {longLine + "\nend", {longLine, "end"}},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::string::npos}) {
      SCOPED_TRACE(c.input.substr(0, 10) + " in pieces of " + std::to_string(piece));
      EXPECT_EQ(LinesOf(c.input, piece), c.lines);
    }
  }
}

// A line past the bound is given as its first bytes with its whole length,
// and the line after it as it is, however the input is cut into reads.
TEST(InputLines, GivesALineTooLongAsItsStartAndItsLength) {
  const std::string huge(200000, 'x');  // past the first buffer, which does not grow for it
  const struct {
    std::string input;
    std::vector<std::string> lines;  // a line too long: its start, '#', its length
  } cases[] = {
      {"12345678\n", {"12345678"}},
      {"123456789\nok\n", {"12345678#9", "ok"}},
      {"ok\n123456789", {"ok", "12345678#9"}},
      {huge + "\nnext\n", {"xxxxxxxx#200000", "next"}},
      {huge + "\r\n" + huge, {"xxxxxxxx#200001", "xxxxxxxx#200000"}},
      {"\n" + huge + "\n\n", {"", "xxxxxxxx#200000", ""}},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{70000}, std::string::npos}) {
      if (piece == 1 && c.input.size() > 1000) continue;  // a read a byte is slow under the sanitizers
      SCOPED_TRACE(c.input.substr(0, 12) + " in pieces of " + std::to_string(piece));
      test::MemorySink sink;
      Output out(sink);
      test::MemorySource source(c.input, piece);
      InputLines lines(source, out, 8);
      std::vector<std::string> read;
      std::string_view line;
      while (lines.Next(line)) {
        read.emplace_back(line);
        if (lines.TooLong()) read.back() += "#" + std::to_string(lines.Length());
      }
      EXPECT_EQ(read, c.lines);
      EXPECT_EQ(lines.Error(), 0);
    }
  }
}

// An input without an end and without a newline, like /dev/zero: the reads
// never ask for more room than the first buffer holds.
TEST(InputLines, KeepsItsBufferWhateverTheLineIsLong) {
  class Zeros : public ByteSource {
   public:
    std::ptrdiff_t Read(char* into, std::size_t room, int& /*error*/) override {
      largestRoom = std::max(largestRoom, room);
      const std::size_t n = std::min(room, left);
      std::fill_n(into, n, '\0');
      left -= n;
      return static_cast<std::ptrdiff_t>(n);
    }
    std::size_t left = std::size_t{32} << 20;
    std::size_t largestRoom = 0;
  } zeros;
  test::MemorySink sink;
  Output out(sink);
  InputLines lines(zeros, out);
  std::string_view line;
  ASSERT_TRUE(lines.Next(line));
  EXPECT_TRUE(lines.TooLong());
  EXPECT_EQ(lines.Length(), std::uint64_t{32} << 20);
  EXPECT_EQ(line, std::string(MaxInputLineBytes, '\0'));
  EXPECT_LE(zeros.largestRoom, std::size_t{1} << 16);
  EXPECT_FALSE(lines.Next(line));
}

// The lines read before a read fails are given, the line it cut short is
// not, and the reason stays; a read that gives no errno is an I/O error.
TEST(InputLines, StopsAtAReadErrorAndKeepsItsReason) {
  const struct {
    std::string input;
    int error;
    std::vector<std::string> lines;
    int kept;
  } cases[] = {
      {"", EISDIR, {}, EISDIR},       {"one\ntwo\n", EBADF, {"one", "two"}, EBADF},
      {"one\ntw", EIO, {"one"}, EIO}, {"one\n" + std::string(100000, 'x'), EIO, {"one"}, EIO},
      {"one\n", 0, {"one"}, EIO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 12));
    test::MemorySink sink;
    Output out(sink);
    test::MemorySource source(c.input, 3);
    source.FailAtTheEnd(c.error);
    InputLines lines(source, out, 8);
    std::vector<std::string> read;
    std::string_view line;
    while (lines.Next(line)) read.emplace_back(line);
    EXPECT_EQ(read, c.lines);
    EXPECT_EQ(lines.Error(), c.kept);
  }
}

// What was written goes out before each read that may wait.
TEST(InputLines, FlushesTheOutputBeforeEachRead) {
  test::MemorySink sink;
  Output out(sink);
  test::MemorySource source("gerzda\nbrivla\n", 7, &sink);
  InputLines lines(source, out);
  std::string_view line;
  ASSERT_TRUE(lines.Next(line));
  out << "answer 1\n";
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line, "brivla");
  out << "answer 2\n";
  EXPECT_FALSE(lines.Next(line));
  EXPECT_EQ(source.written, (std::vector<std::size_t>{0, 9, 18}));
}

// Scores are written two digits at a step, five-digit ones by a way of
// their own: every number up to past the longest score, and numbers of
// every other length and sign, as to_chars writes them.
TEST(Output, WritesEveryNumberAsToCharsDoes) {
  std::vector<int> numbers;
  for (int n = 0; n <= 120000; ++n) numbers.push_back(n);
  for (const int n : {-1, -99999, -100000, 999999, 1000000, 2147483647, -2147483647 - 1})
    numbers.push_back(n);
  for (const int n : numbers) {
    std::array<char, 16> written{};
    std::array<char, 16> expected{};
    const char* end = Output::Decimal(written.data(), n);
    const char* expectedEnd = std::to_chars(expected.data(), expected.data() + expected.size(), n).ptr;
    ASSERT_EQ(std::string_view(written.data(), static_cast<std::size_t>(end - written.data())),
              std::string_view(expected.data(), static_cast<std::size_t>(expectedEnd - expected.data())));
  }
}

TEST(Output, GathersTextsAndWritesThemInLargePieces) {
  test::MemorySink sink;
  Output out(sink);
  for (int i = 0; i < 10000; ++i) out << "line " << i << '\n';
  const std::string big(100000, 'b');
  out << big;
  ASSERT_TRUE(out.Flush());
  std::string want;
  for (int i = 0; i < 10000; ++i) want += "line " + std::to_string(i) + "\n";
  EXPECT_EQ(sink.text, want + big);
  EXPECT_LE(sink.writes, 5);
  EXPECT_EQ(out.Error(), 0);
}

// After the first failure nothing more is written, and the reason stays.
TEST(Output, StopsAtTheFirstFailedWriteAndKeepsItsReason) {
  test::MemorySink sink(70000);
  test::MemorySink errors;
  Output out(sink);
  for (int i = 0; i < 20000; ++i) out << "gerzda\tger zda\n";
  EXPECT_TRUE(out.Failed());
  const std::size_t kept = sink.text.size();
  out << "more";
  EXPECT_FALSE(out.Flush());
  EXPECT_EQ(sink.text.size(), kept);
  EXPECT_FALSE(OutputWritten(out, sink, errors));
  EXPECT_EQ(errors.text, "korvantelix-cli: write error: No space left on device\n");
  EXPECT_EQ(sink.closes, 0);
}

TEST(Output, AFailedCloseIsLostOutputToo) {
  test::MemorySink sink;
  test::MemorySink errors;
  sink.closeError = EIO;
  Output out(sink);
  out << "gerzda\n";
  EXPECT_FALSE(OutputWritten(out, sink, errors));
  EXPECT_EQ(sink.text, "gerzda\n");
  EXPECT_EQ(errors.text, "korvantelix-cli: write error: Input/output error\n");
  // Nothing written, nothing buffered: nothing is allocated or written.
  test::MemorySink quiet;
  Output none(quiet);
  EXPECT_TRUE(OutputWritten(none, quiet, errors));
  EXPECT_EQ(quiet.writes, 0);
  EXPECT_EQ(quiet.closes, 1);
}

}  // namespace
}  // namespace kv::cli

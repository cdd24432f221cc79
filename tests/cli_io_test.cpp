// The CLI's output buffer and input lines on streams in memory: what reaches
// the sink and when, a failed write and its reason, lines of every shape.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/input_lines.h"
#include "cli/output.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

std::vector<std::string> LinesOf(const std::string& input, std::size_t piece) {
  test::MemorySink sink;
  Output out(sink);
  test::MemorySource source(input, piece);
  InputLines lines(source, out);
  std::vector<std::string> read;
  std::string_view line;
  while (lines.Next(line)) read.emplace_back(line);
  return read;
}

TEST(InputLines, GivesEveryLineWithoutItsNewlineWhateverItHolds) {
  const std::string nul("a\0b", 3);
  const std::string longLine(200000, 'x');  // past the first buffer: it grows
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

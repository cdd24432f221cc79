// korvantelix-cli's input lines (InputLines) on arbitrary bytes, read in
// pieces of any size, against the same bytes cut at their newlines in
// memory: each line whole when it fits the most a line holds, else its
// start and its whole length; a read error at the end keeps the lines
// before it and drops the line it cut.  The most a line holds is small
// here (1 to 64 bytes), and a line of 70,000 bytes can be set among the
// input, so that short inputs pass the bound and long ones the first
// buffer, however the reads cut them.  The first byte: the most a line
// holds; the second: the size of the reads; the third: bit 0 a read error
// at the end, bit 1 the long line, set at the place the other six give.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/input_lines.h"
#include "cli/output.h"
#include "fuzz_support.h"
#include "support/memory_streams.h"

namespace {

struct Line {
  std::string_view text;  // whole
  bool ended = false;     // by a newline
};

std::vector<Line> CutAtNewlines(std::string_view bytes) {
  std::vector<Line> lines;
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos) {
      lines.push_back({bytes, false});
      break;
    }
    lines.push_back({bytes.substr(0, newline), true});
    bytes.remove_prefix(newline + 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  kv::fuzz::ByteReader in(data, size);
  const std::size_t maxLine = 1 + in.Byte() % 64;
  const std::uint8_t pieceByte = in.Byte();
  const std::uint8_t flags = in.Byte();
  const bool failAtTheEnd = (flags & 1) != 0;
  const bool longLine = (flags & 2) != 0;
  // Reads of a byte or a few at a time through a long line would spend the
  // run on reads alone: there they take 64 times as much.
  const std::size_t piece =
      pieceByte >= 0xF0 ? std::string::npos : (1 + pieceByte % 97) * (longLine ? 64 : 1);
  std::string bytes(in.Rest());
  if (longLine) bytes.insert(bytes.size() * (flags >> 2) / 64, std::string(70000, 'x'));

  kv::test::MemorySink sink;
  kv::cli::Output out(sink);
  kv::test::MemorySource source(bytes, piece);
  if (failAtTheEnd) source.FailAtTheEnd(EIO);
  kv::cli::InputLines lines(source, out, maxLine);

  std::vector<Line> expected = CutAtNewlines(bytes);
  if (failAtTheEnd && !expected.empty() && !expected.back().ended) expected.pop_back();
  std::string_view line;
  for (const Line& want : expected) {
    Require(lines.Next(line), "every line of the input is given");
    Require(lines.Length() == want.text.size(), "a line's length is its whole length");
    if (want.text.size() > maxLine) {
      Require(lines.TooLong(), "a line past the most is too long");
      Require(line == want.text.substr(0, maxLine), "a line too long is given as its start");
    } else {
      Require(!lines.TooLong(), "a line within the most is not too long");
      Require(line == want.text, "a line within the most is given whole");
    }
  }
  Require(!lines.Next(line), "no line after the last");
  Require(!lines.Next(line), "the end stays the end");
  Require(lines.Error() == (failAtTheEnd ? EIO : 0), "a read error is kept, and only one");
  return 0;
}

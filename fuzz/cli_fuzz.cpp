// korvantelix-cli run in-process as its main runs it (Run, then
// OutputWritten) on the real dictionary, on arbitrary words: split and
// make, in text, explained and JSON, the words on standard input (read in
// pieces of any size, perhaps ending in a read error, perhaps with a line
// of 5,000 bytes set among them) or on the command line, the output perhaps
// failing when full.
//
// Whatever the words: one answer for each word or tanru; text lines hold no
// control byte but their tabs, no C1 control and no broken UTF-8, and have
// the tabs of their kind of line; each JSON line is one object that says
// what its command says or gives the error; nothing on stderr but the
// failure asked for.
//
// The first byte: bit 0 make, bit 1 JSON, bit 2 explained (make in text),
// bit 3 words on the command line (the rest cut at newlines), bit 4 a read
// error at the end, bit 5 a line of 5,000 bytes, bit 6 an output that
// takes at most 64 times the second byte; the third byte the size of the
// reads.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_utils.h"
#include "base/visible_text.h"
#include "cli/commands.h"
#include "cli/input_lines.h"
#include "cli/output.h"
#include "fuzz_support.h"
#include "support/memory_streams.h"

namespace {

using kv::fuzz::Require;

std::vector<std::string_view> CutAtNewlines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    lines.push_back(bytes.substr(0, newline));
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
  }
  return lines;
}

// What a text line may hold: visible UTF-8, and tabs between its fields.
void CheckTextLine(std::string_view line) {
  while (!line.empty()) {
    const auto c = static_cast<unsigned char>(line.front());
    Require(c == '\t' || (c >= 0x20 && c != 0x7F), "no control byte in text output but the tab");
    const kv::Utf8Piece piece = kv::Utf8PieceAt(line);
    Require(piece.valid && (piece.code < 0x80 || piece.code >= 0xA0),
            "text output is UTF-8 with no C1 control");
    line.remove_prefix(piece.length);
  }
}

std::size_t Tabs(std::string_view line) {
  std::size_t n = 0;
  for (const char c : line) n += c == '\t' ? 1 : 0;
  return n;
}

struct Answers {
  std::size_t all = 0;
  std::size_t rejected = 0;
};

// The answers in the output, each line checked.
Answers Read(std::string_view output, bool make, bool json, bool explain) {
  Answers answers;
  for (const std::string_view line : CutAtNewlines(output)) {
    if (json) {
      const auto object = nlohmann::json::parse(line, nullptr, false);
      Require(object.is_object(), "each JSON line is one object");
      const bool answered =
          object.contains("error") || (make ? object.contains("count") && object["lujvo"].is_array()
                                            : object.contains("score") && object["keywords"].is_array());
      Require(answered, "each JSON object answers or gives the error");
      ++answers.all;
      answers.rejected += object.contains("error") ? 1 : 0;
      continue;
    }
    CheckTextLine(line);
    const std::size_t tabs = Tabs(line);
    if (!make) {
      // A note on the word before it (its canonical form, that it is a
      // name or a gismu): WORD, note, the note; a word holds no TAB.
      const std::size_t tab = line.find('\t');
      if (tab != std::string_view::npos && line.substr(tab).starts_with("\tnote\t")) {
        Require(tabs == 2U, "a note has the word, note and its text, and no more");
        continue;
      }
      const bool error = line.find("\terror\t") != std::string_view::npos;
      Require(tabs == (error ? 2U : 3U), "a split line has its fields and no more");
      ++answers.all;
      answers.rejected += error ? 1 : 0;
    } else if (line.starts_with("# error\t")) {
      Require(tabs == 1 || tabs == 2, "a make error has its message, the tanru read, and no more");
      ++answers.all;
      ++answers.rejected;
    } else if (line.starts_with("# ") && line.size() > 2 && line[2] >= '0' && line[2] <= '9') {
      Require(tabs <= 1, "a count stands alone or with the tanru read");
      ++answers.all;
    } else if (explain && line.starts_with("# ")) {
      // the reasons of the score's terms, which end an explained run
    } else {
      // explained: the parts, the terms and whether the official list has it
      Require(tabs == (explain ? 4U : 1U), "a lujvo line has its fields and no more");
    }
  }
  return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::fuzz::ByteReader in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::size_t room = in.Byte() * std::size_t{64};
  const std::uint8_t pieceByte = in.Byte();
  const bool make = (flags & 1) != 0;
  const bool json = (flags & 2) != 0;
  const bool explain = make && !json && (flags & 4) != 0;
  const bool onCommandLine = (flags & 8) != 0;
  const bool readError = !onCommandLine && (flags & 16) != 0;
  const bool limitedOutput = (flags & 64) != 0;
  std::string input(in.Rest());
  if ((flags & 32) != 0) input.insert(input.size() / 2, std::string(5000, 'a'));

  std::vector<std::string> arguments = {"--dict", kv::fuzz::RealDictionaryPath()};
  if (json) arguments.emplace_back("--json");
  if (explain) arguments.emplace_back("--explain");
  arguments.emplace_back(make ? "make" : "split");
  arguments.emplace_back("--");
  std::size_t expected = 0;
  if (onCommandLine) {
    const std::vector<std::string_view> words = CutAtNewlines(input);
    arguments.insert(arguments.end(), words.begin(), words.end());
    expected = make ? (words.empty() ? 0 : 1) : words.size();
  } else {
    std::vector<std::string_view> lines = CutAtNewlines(input);
    if (readError && !input.empty() && input.back() != '\n') lines.pop_back();
    for (const std::string_view line : lines) {
      expected += line.size() > kv::cli::MaxInputLineBytes || !kv::TrimBlanks(line).empty() ? 1 : 0;
    }
  }
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());

  kv::test::MemorySink sink(limitedOutput ? room : std::string::npos);
  kv::test::MemorySink errors;
  kv::test::MemorySource source(onCommandLine ? std::string() : input,
                                pieceByte >= 0xF0 ? std::string::npos : 1 + pieceByte % 200);
  if (readError) source.FailAtTheEnd(EIO);
  kv::cli::Output out(sink);
  const int status = kv::cli::Run(views, source, out, errors);
  const bool written = kv::cli::OutputWritten(out, sink, errors);

  Require(status >= 0 && status <= 2, "the status is 0, 1 or 2");
  if (!written) {
    Require(limitedOutput, "only a full output is lost");
    Require(errors.text.ends_with("korvantelix-cli: write error: No space left on device\n"),
            "lost output is said");
    return 0;
  }
  const Answers answers = Read(sink.text, make, json, explain);
  Require(answers.all == expected, "one answer for each word or tanru");
  if (readError) {
    Require(status == 2, "a read error is status 2");
    Require(errors.text == "korvantelix-cli: standard input: Input/output error\n", "a read error is said");
  } else {
    Require(errors.text.empty(), "nothing on stderr");
    Require(status == (answers.rejected > 0 ? 1 : 0), "status 1 when any word or tanru is rejected, else 0");
  }
  Require(sink.text.empty() || sink.text.back() == '\n', "the output ends with its line");
  return 0;
}

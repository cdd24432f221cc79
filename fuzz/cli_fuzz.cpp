// korvantelix-cli run in-process as its main runs it (Run, then
// OutputWritten) on the real dictionary, on arbitrary words: split, check
// and make, in text, explained and JSON, with the options of each (split
// --best, make --cmevla, -n N or --all, --book-names), the words on
// standard input (read in pieces of any size, perhaps ending in a read
// error, perhaps with a line of 5,000 bytes set among them) or on the
// command line, the output perhaps failing when full.
//
// Whatever the words: one answer for each word or tanru; text lines hold no
// control byte but their tabs, no C1 control and no broken UTF-8, and have
// the tabs of their kind of line (a split's notes, check's kind and each of
// its findings); each JSON line is one object that says what its command
// says or gives the error; make lists as many as -n or --all ask for;
// nothing on stderr but the failure asked for.
//
// The first byte: bit 0 make, bit 1 JSON, bit 2 explained (make in text),
// bit 3 words on the command line (the rest cut at newlines), bit 4 a read
// error at the end, bit 5 a line of 5,000 bytes, bit 6 an output that
// takes at most 64 times the second byte, bit 7 two bytes of options after
// the third; the third byte the size of the reads.  The options: bit 0
// check (whatever bit 0 above says), bit 1 --best (split), bit 2 --cmevla,
// bit 3 --all, bit 4 -n with the next byte's number below 40 (make), bit 5
// --book-names.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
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

// What a run was asked for.
struct Asked {
  bool make = false;
  bool check = false;
  bool json = false;
  bool explain = false;
  bool all = false;
  std::size_t list = 32;
};

constexpr std::string_view Kinds[] = {"gismu", "lujvo",          "fu'ivla",       "cmevla",
                                      "cmavo", "cmavo compound", "no lojban word"};

std::string_view Field(std::string_view line, std::size_t n) {
  for (; n > 0; --n) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return {};
    line.remove_prefix(tab + 1);
  }
  return line.substr(0, line.find('\t'));
}

// A line of check's text: the word's own line, or one of its findings.
void ReadCheckLine(std::string_view line, std::size_t tabs, Answers& answers) {
  if (line.starts_with('\t')) {
    const std::string_view finding = Field(line, 1);
    const bool three = finding == "problem" || finding == "mended" || finding == "best";
    const bool two = finding == "canonical" || finding == "score" || finding == "words" ||
                     finding == "rafsi of" || finding == "note";
    Require((three && tabs == 3) || (two && tabs == 2), "a finding of check has its name and fields");
    return;
  }
  const std::string_view kind = Field(line, 1);
  ++answers.all;
  if (kind == "error") {
    Require(tabs == 2, "a check error has its message and no more");
    ++answers.rejected;
    return;
  }
  Require(std::find(std::begin(Kinds), std::end(Kinds), kind) != std::end(Kinds), "check names a kind");
  Require(tabs == 1 || tabs == 2 || tabs == 4, "a check line has the kind, the parts, their words");
  answers.rejected += kind == "no lojban word" ? 1 : 0;
}

// The number after "# " in a count line.
std::uint64_t CountOf(std::string_view line) {
  std::uint64_t count = 0;
  const std::string_view digits = line.substr(2, line.find('\t') - 2);
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  Require(fault == std::errc{} && end == digits.data() + digits.size(), "a count is a number");
  return count;
}

// The answers in the output, each line checked; for make, each list as
// long as asked for.
Answers Read(std::string_view output, const Asked& asked) {
  Answers answers;
  std::optional<std::uint64_t> listed;  // the lines the last count line asks for
  std::uint64_t lines = 0;              // the lujvo lines after it
  const auto endOfList = [&] {
    if (listed) Require(lines == *listed, "make lists as many as asked for, or formed");
    listed.reset();
    lines = 0;
  };
  for (const std::string_view line : CutAtNewlines(output)) {
    if (asked.json) {
      const auto object = nlohmann::json::parse(line, nullptr, false);
      Require(object.is_object(), "each JSON line is one object");
      const bool answered = object.contains("error") ||
                            (asked.check  ? object.contains("kind") && object.contains("letters")
                             : asked.make ? object.contains("count") && object["lujvo"].is_array()
                                          : object.contains("score") && object["keywords"].is_array());
      Require(answered, "each JSON object answers or gives the error");
      ++answers.all;
      const bool noWord = asked.check && object.contains("kind") && object["kind"] == "no lojban word";
      answers.rejected += object.contains("error") || noWord ? 1 : 0;
      if (asked.make && !object.contains("error")) {
        const auto count = object["count"].get<std::uint64_t>();
        const std::uint64_t wanted = asked.all ? count : std::min<std::uint64_t>(asked.list, count);
        Require(object["lujvo"].size() == wanted, "make lists as many as asked for, or formed");
      }
      continue;
    }
    CheckTextLine(line);
    const std::size_t tabs = Tabs(line);
    if (asked.check) {
      ReadCheckLine(line, tabs, answers);
    } else if (!asked.make) {
      const std::string_view second = Field(line, 1);
      Require(tabs == (second == "error" || second == "note" ? 2U : 3U),
              "a split line has its fields and no more");
      if (second == "note") continue;
      ++answers.all;
      answers.rejected += second == "error" ? 1 : 0;
    } else if (line.starts_with("# error\t")) {
      endOfList();
      Require(tabs == 1 || tabs == 2, "a make error has its message, the tanru read, and no more");
      ++answers.all;
      ++answers.rejected;
    } else if (line.starts_with("# ") && line.size() > 2 && line[2] >= '0' && line[2] <= '9') {
      endOfList();
      Require(tabs <= 1, "a count stands alone or with the tanru read");
      ++answers.all;
      const std::uint64_t count = CountOf(line);
      listed = asked.all ? count : std::min<std::uint64_t>(asked.list, count);
    } else if (asked.explain && line.starts_with("# ")) {
      // the reasons of the score's terms, which end an explained run
      endOfList();
    } else {
      // explained: the parts, the terms and whether the official list has it
      Require(tabs == (asked.explain ? 4U : 1U), "a lujvo line has its fields and no more");
      ++lines;
    }
  }
  endOfList();
  return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::fuzz::ByteReader in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::size_t room = in.Byte() * std::size_t{64};
  const std::uint8_t pieceByte = in.Byte();
  // With bit 7, two bytes more: the options of the commands, and -n's number.
  const std::uint8_t more = (flags & 0x80) != 0 ? in.Byte() : 0;
  const std::uint8_t number = (flags & 0x80) != 0 ? in.Byte() : 0;
  Asked asked;
  asked.check = (more & 1) != 0;
  asked.make = !asked.check && (flags & 1) != 0;
  const bool make = asked.make;
  asked.json = (flags & 2) != 0;
  asked.explain = make && !asked.json && (flags & 4) != 0;
  const bool onCommandLine = (flags & 8) != 0;
  const bool readError = !onCommandLine && (flags & 16) != 0;
  const bool limitedOutput = (flags & 64) != 0;
  std::string input(in.Rest());
  if ((flags & 32) != 0) input.insert(input.size() / 2, std::string(5000, 'a'));

  std::vector<std::string> arguments = {"--dict", kv::fuzz::RealDictionaryPath()};
  if (asked.json) arguments.emplace_back("--json");
  if (asked.explain) arguments.emplace_back("--explain");
  if ((more & 32) != 0) arguments.emplace_back("--book-names");
  arguments.emplace_back(asked.check ? "check" : make ? "make" : "split");
  if (!make && !asked.check && (more & 2) != 0) arguments.emplace_back("--best");
  if (make && (more & 4) != 0) arguments.emplace_back("--cmevla");
  if (make && (more & 16) != 0) {
    asked.list = number % 40;
    arguments.emplace_back("-n");
    arguments.emplace_back(std::to_string(asked.list));
  } else if (make && (more & 8) != 0) {
    asked.all = true;
    arguments.emplace_back("--all");
  }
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
  const Answers answers = Read(sink.text, asked);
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

// korvantelix-cli on input no word or tanru can be: lines and arguments too
// long refused in a few bytes, control bytes in words, in the dictionary and
// in the names of files shown escaped, standard input that cannot be read,
// and a dictionary out of order warned of.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "support/cli_run.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

const std::string Dict = KV_DATA_DIR "/RAFDATA.ENG";

using Ran = test::CliRun;

Ran RunOn(std::vector<std::string> arguments, test::MemorySource& source, const std::string& dict = Dict) {
  arguments.insert(arguments.begin(), {"--dict", dict});
  return test::RunCliOn(arguments, source);
}

Ran RunCli(std::vector<std::string> arguments, const std::string& input = "") {
  test::MemorySource source(input, 1000);
  return RunOn(std::move(arguments), source);
}

std::string Repeat(std::string_view text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// Each line too long is one rejection in the output, in its command's own
// form, showing its first 40 bytes; the lines after it are read as ever.
TEST(CliUntrustedInput, ALineTooLongIsRefusedShortAndTheNextIsRead) {
  const std::string dogs = Repeat("dog ", 1250);  // 5000 bytes
  const std::string shownDogs = Repeat("dog ", 10) + "...";
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
  } cases[] = {
      {{"make"},
       "  " + dogs + "\ndog nest\n",
       "# error\tLonger than 4096 bytes: 5002 bytes: \"" + shownDogs + "\"\n# 6\tdog nest\ngerzda\t26622\n"},
      {{"--json", "make"},
       dogs + "\n",
       "{\"tanru\":[\"" + shownDogs + "\"],\"error\":\"Longer than 4096 bytes: 5000 bytes: \\\"" + shownDogs +
           "\\\"\"}\n"},
      {{"split"},
       std::string(4097, 'z') + "\ngerzda",
       std::string(40, 'z') + "...\terror\tLonger than 4096 bytes: 4097 bytes\n" +
           "gerzda\tger zda\tDOG + NEST\tgerku + zdani\n"},
      {{"--json", "split"},
       std::string(1 << 20, 'z'),
       "{\"word\":\"" + std::string(40, 'z') +
           "...\",\"error\":\"Longer than 4096 bytes: 1048576 bytes\"}\n"},
      // A line of exactly the most is read as a word.
      {{"split"}, std::string(4096, 'z'), std::string(4096, 'z') + "\terror\tLonger than 80 characters\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.input.substr(0, 10));
    const Ran ran = RunCli(c.arguments, c.input);
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(ran.err, "");
  }
}

// The start shown ends before a character that would not fit whole.
TEST(CliUntrustedInput, TheStartShownIsCutBetweenCharacters) {
  const std::string tail = std::string(5000, 'a') + "\n";
  const struct {
    std::string start;
    std::string shown;
  } cases[] = {
      {std::string(39, 'a') + "\xc3\xa9", std::string(39, 'a')},               // é across the cut
      {std::string(38, 'a') + "\xe2\x82\xac", std::string(38, 'a')},           // €
      {std::string(37, 'a') + "\xf0\x9f\x90\x95", std::string(37, 'a')},       // a dog, four bytes
      {std::string(38, 'a') + "\xc3\xa9", std::string(38, 'a') + "\xc3\xa9"},  // é fits
      {std::string(36, 'a') + "\xf0\x9f\x90\x95", std::string(36, 'a') + "\xf0\x9f\x90\x95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.size());
    const Ran ran = RunCli({"--json", "split"}, c.start + tail);
    EXPECT_EQ(ran.out.substr(0, 9 + c.shown.size() + 4), "{\"word\":\"" + c.shown + "...\"");
  }
}

TEST(CliUntrustedInput, AnArgumentTooLongIsRefusedShort) {
  const std::string long_word(5000, 'q');
  const Ran split = RunCli({"split", long_word, "gerzda"});
  EXPECT_EQ(split.status, 1);
  EXPECT_EQ(split.out, std::string(40, 'q') + "...\terror\tLonger than 4096 bytes: 5000 bytes\n" +
                           "gerzda\tger zda\tDOG + NEST\tgerku + zdani\n");
  const Ran make = RunCli({"make", "dog", long_word});
  EXPECT_EQ(make.status, 1);
  EXPECT_EQ(make.out, "# error\tLonger than 4096 bytes: 5000 bytes: \"" + std::string(40, 'q') + "...\"\n");
}

// No byte of the input or of the dictionary reaches the terminal as a
// command: text output and messages show them escaped, JSON as ever.
TEST(CliUntrustedInput, ControlBytesAreShownEscaped) {
  const std::string dict = testing::TempDir() + "/kv_cli_controls.eng";
  std::ofstream(dict, std::ios::binary) << "gerku ger1    ge'u4gerk5gerku7do\x07g\x1b[2j\r\n"
                                        << "zdani     zda2     zdan6zdani8nest\r\n";
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
  } cases[] = {
      {{"split", "ab\x1b]0;PWNED\x07"},
       "",
       "ab\\x1b]0;PWNED\terror\t\"\\x1b\" (character 3) is a control character\n"},
      {{"split"},
       "ger\tzda\n\x9b"
       "2J\n",
       "ger\\x09zda\terror\tCannot break into rafsi; invalid form\n"
       "\\x9b2J\terror\t\"\\x9b\" (character 1) is not a lojban letter\n"},
      {{"make", "do\x1b[31mg", "nest"}, "", "# error\tCannot find \"DO\\x1b[31MG\" in the dictionary\n"},
      {{"--json", "split", "ab\x1b]0;PWNED"},
       "",
       "{\"word\":\"ab\\u001b]0;PWNED\",\"error\":\"\\\"\\u001b\\\" (character 3) is a control "
       "character\"}\n"},
      // A keyword of the dictionary.
      {{"split", "gerzda"}, "", "gerzda\tger zda\tDO\\x07G\\x1b[2J + NEST\tgerku + zdani\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    test::MemorySource source(c.input);
    const Ran ran = RunOn(c.arguments, source, dict);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, "");
  }
  std::remove(dict.c_str());

  test::MemorySource none("");
  const Ran missing = RunOn({"split", "a"}, none, "/no/such\x1b]0;x\x07\n");
  EXPECT_EQ(missing.err,
            "korvantelix-cli: /no/such\\x1b]0;x\\x07\\x0a: File error 3. Path not found\n"
            "korvantelix-cli: looked for the dictionary in:\n"
            "  /no/such\\x1b]0;x\\x07\\x0a (--dict)\n");
  const Ran unknown = RunOn({"split", "--\x1b[2J"}, none);
  EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), "korvantelix-cli: unknown option --\\x1b[2J");
}

// A dictionary that loads but misses keywords, or gives rafsi no form, is
// warned of on stderr before the answers, which come as ever.
TEST(CliUntrustedInput, AnOddDictionaryIsWarnedOf) {
  const std::string dict = testing::TempDir() + "/kv_cli_odd.eng";
  std::ofstream(dict, std::ios::binary) << "zdani     zda2     zdan6zdani8nest\r\n"
                                        << "gerku ger1    ge'u4gerk9gerku7dog\r\n";
  test::MemorySource none("");
  const Ran ran = RunOn({"make", "gerku", "zdani"}, none, dict);
  std::remove(dict.c_str());
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out.substr(0, 4), "# 6\n");
  EXPECT_EQ(ran.err,
            "korvantelix-cli: warning: " + dict +
                ": keywords out of order, first at line 2 (DOG) after line 1 (NEST), 1 in all: a keyword "
                "may not be found\n"
                "korvantelix-cli: warning: " +
                dict +
                ": rafsi of no known form, first at line 2 (gerk, code 9), 1 in all: their form adds "
                "nothing to a score\n");
  EXPECT_EQ(RunCli({"split", "gerzda"}).err, "");
}

// What was read before is answered; the failure is said and the status is 2.
TEST(CliUntrustedInput, AReadErrorIsSaidWithStatusTwo) {
  const struct {
    std::string input;
    int error;
    std::string out;
    std::string err;
  } cases[] = {
      {"", EISDIR, "", "korvantelix-cli: standard input: Is a directory\n"},
      {"", EBADF, "", "korvantelix-cli: standard input: Bad file descriptor\n"},
      {"gerzda\nbriv", EIO, "gerzda\tger zda\tDOG + NEST\tgerku + zdani\n",
       "korvantelix-cli: standard input: Input/output error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    test::MemorySource source(c.input);
    source.FailAtTheEnd(c.error);
    const Ran ran = RunOn({"split"}, source);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
  }
}

}  // namespace
}  // namespace kv::cli

// The full-screen program's command line: what each argument list asks for,
// and the words of each refusal.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace kv {
namespace {

// Each row gives an argument list and the whole result expected of it. The dictionary is compared
// in the refused rows too, so what was read before the bad argument has to survive: --dict a
// followed by -h is an error that still holds "a".
TEST(ReadCommandLine, ReadsEachActionAndRefusesWhatItDoesNotKnow) {
  using Action = CommandLine::Action;
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    std::optional<std::string> dictionary;
    std::string problem;
  } cases[] = {
      {{}, Action::Run, std::nullopt, ""},
      {{"--dict", "a.eng"}, Action::Run, "a.eng", ""},
      {{"--dict=a.eng"}, Action::Run, "a.eng", ""},
      {{"--help", "--frob"}, Action::Help, std::nullopt, ""},
      {{"--dict", "a.eng", "--version"}, Action::Version, "a.eng", ""},
      {{"--dict"}, Action::UsageError, std::nullopt, "--dict needs a file name"},
      {{"--dict="}, Action::UsageError, std::nullopt, "--dict needs a file name"},
      {{"--dict", ""}, Action::UsageError, std::nullopt, "--dict needs a file name"},
      // The last --dict counts, as with korvantelix-cli's.
      {{"--dict=a", "--dict", "b"}, Action::Run, "b", ""},
      {{"--dict=", "--dict", "b"}, Action::Run, "b", ""},
      {{"--dict=a", "--dict="}, Action::UsageError, "a", "--dict needs a file name"},
      {{"split"}, Action::UsageError, std::nullopt, "unknown argument split"},
      {{"--dict", "a", "-h"}, Action::UsageError, "a", "unknown argument -h"},
  };
  for (const auto& c : cases) {
    std::string shown;
    // The brackets make an empty argument visible in a failure: --dict with an empty name shows as
    // [--dict][], --dict alone as [--dict].
    for (std::string_view arg : c.arguments) shown += "[" + std::string(arg) + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.dictionary, c.dictionary);
    EXPECT_EQ(line.problem, c.problem);
  }
}

// One rule for --dict in both programs: the last counts, and it must name
// a file.
TEST(ReadCommandLine, TakesDictAsKorvantelixCliDoes) {
  const std::vector<std::vector<std::string_view>> lists = {
      {"--dict", "a"},
      {"--dict=a", "--dict", "b"},
      {"--dict=", "--dict=b"},
      {"--dict=a", "--dict="},
      {"--dict", ""},
      {"--dict"},
      {"--dict", "a", "--dict"},
  };
  for (const auto& list : lists) {
    std::string shown;
    for (std::string_view arg : list) shown += "[" + std::string(arg) + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = ReadCommandLine(list);
    // The other program's reader gets a command word in front. The full-screen program would
    // refuse that word as an unknown argument, so it is added to this copy only and both readers
    // see the same --dict arguments.
    std::vector<std::string_view> cliArguments = {"split"};
    cliArguments.insert(cliArguments.end(), list.begin(), list.end());
    const cli::Options options = cli::ReadOptions(cliArguments);
    EXPECT_EQ(line.action == CommandLine::Action::UsageError,
              options.action == cli::Options::Action::UsageError);
    // The names are compared only for lists that run. For a refused list such as --dict=a --dict=
    // the two have to agree on the refusal and its wording, while the dictionary each still holds
    // is left open.
    if (line.action == CommandLine::Action::Run) {
      EXPECT_EQ(line.dictionary, options.search.named);
    }
    EXPECT_EQ(line.problem, options.problem);
  }
}

}  // namespace
}  // namespace kv

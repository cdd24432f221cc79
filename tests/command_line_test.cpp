// The full-screen program's command line: what each argument list asks for,
// and the words of each refusal.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
namespace {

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
      {{"--dict=a", "--dict", "b"}, Action::UsageError, "a", "--dict given twice"},
      {{"--dict=a", "--dict="}, Action::UsageError, "a", "--dict needs a file name"},
      {{"split"}, Action::UsageError, std::nullopt, "unknown argument split"},
      {{"--dict", "a", "-h"}, Action::UsageError, "a", "unknown argument -h"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view arg : c.arguments) shown += "[" + std::string(arg) + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.dictionary, c.dictionary);
    EXPECT_EQ(line.problem, c.problem);
  }
}

}  // namespace
}  // namespace kv

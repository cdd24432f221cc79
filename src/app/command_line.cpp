#include "app/command_line.h"

namespace kv {

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  auto refuse = [&line](std::string problem) {
    line.action = CommandLine::Action::UsageError;
    line.problem = std::move(problem);
    return line;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    std::optional<std::string_view> file;
    if (arg == "--help") {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (arg == "--dict") {
      if (i + 1 >= arguments.size()) return refuse("--dict needs a file name");
      file = arguments[++i];
    } else if (arg.starts_with("--dict=")) {
      file = arg.substr(7);
    } else {
      return refuse("unknown argument " + std::string(arg));
    }
    if (file->empty()) return refuse("--dict needs a file name");
    if (line.dictionary) return refuse("--dict given twice");
    line.dictionary = std::string(*file);
  }
  return line;
}

}  // namespace kv

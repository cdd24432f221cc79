#include "app/command_line.h"

#include "lexicon/dictionary_location.h"

namespace kv {

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  auto refuse = [&line](std::string problem) {
    line.action = CommandLine::Action::UsageError;
    line.problem = std::move(problem);
    return line;
  };
  // As in korvantelix-cli, the last --dict counts (a wrapper's default can
  // be overridden after it), and it must name a file.
  bool lastNamesNoFile = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (arg == "--help") {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    std::string_view file;
    switch (ReadDictOption(arguments, i, file)) {
      case DictOption::None: return refuse("unknown argument " + std::string(arg));
      case DictOption::NoName: return refuse(std::string(DictNeedsName));
      case DictOption::Named: break;
    }
    lastNamesNoFile = file.empty();
    if (!file.empty()) line.dictionary = std::string(file);
  }
  if (lastNamesNoFile) return refuse(std::string(DictNeedsName));
  return line;
}

}  // namespace kv

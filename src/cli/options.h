// The CLI's command line: the command, its words, the style of the output
// and where the dictionary is, or what to do instead.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dictionary_location.h"

namespace kv::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitRejected = 1;
inline constexpr int ExitUsage = 2;

enum class Style { Text, Explain, Json };
enum class Command { Split, Make, Define };

struct Options {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  std::string problem;  // what is wrong, for a usage error
  Command command = Command::Split;
  std::vector<std::string_view> words;  // after the command, as given
  Style style = Style::Text;
  DictionarySearch search;              // --dict or --cmavo
  std::optional<std::string> glossary;  // --glossary FILE
  bool listed = false;                  // --listed: mark the lujvo of the official list
};

// Whether the command reads the glossary: define always, split and make to
// mark the listed lujvo (--listed, --explain).
[[nodiscard]] bool ReadsGlossary(const Options& options);

// Options may stand anywhere until "--"; "-" alone is a word.
[[nodiscard]] Options ReadOptions(std::span<const std::string_view> arguments);

inline constexpr std::string_view Usage =
    "Usage: korvantelix-cli [OPTION...] split|make [WORD...]\n"
    "       korvantelix-cli [OPTION...] define [WORD...]\n"
    "       korvantelix-cli --help | --version\n";

// Usage, the commands and options, the weights of the rafsi forms and the
// exit statuses.
[[nodiscard]] std::string HelpText();

}  // namespace kv::cli

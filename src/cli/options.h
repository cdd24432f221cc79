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
enum class Command { Split, Make, Check, Define };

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
  bool cmevla = false;                  // make --cmevla: names instead of lujvo
  bool all = false;                     // make --all: every lujvo listed
  std::size_t list = 32;                // make -n N: how many are listed
  bool best = false;                    // split --best: each lujvo compared with the best of its tanru
  bool bookNames = false;               // --book-names: la, lai and doi in a name only after a consonant
};

// Whether the command reads the glossary: define always, split and make to
// mark the listed lujvo (--listed, --explain).
[[nodiscard]] bool ReadsGlossary(const Options& options);

// The most that -n may ask for.
inline constexpr std::size_t MaxListed = 100000;

// Options may stand anywhere until "--"; "-" alone is a word.
[[nodiscard]] Options ReadOptions(std::span<const std::string_view> arguments);

// Three lines: the options are --dict FILE or --cmavo, --book-names, and
// --json or (for make) --explain, each described by --help.
inline constexpr std::string_view Usage =
    "Usage: korvantelix-cli [OPTION...] {split [--best] | check} [WORD...]\n"
    "       korvantelix-cli [OPTION...] make [--cmevla] [-n N | --all] [WORD...]\n"
    "       korvantelix-cli [OPTION...] define [WORD...]\n"
    "       korvantelix-cli --help | --version\n";

// Usage, the commands and options, the weights of the rafsi forms and the
// exit statuses.
[[nodiscard]] std::string HelpText();

}  // namespace kv::cli

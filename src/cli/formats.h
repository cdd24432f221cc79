// How the CLI writes a split word, a ranked tanru and a rejection, in each
// style: text (tab-separated), explained (the text with each lujvo's rafsi
// and score terms) and JSON (one object a line).
#pragma once

#include <span>
#include <string_view>

#include "cli/options.h"
#include "cli/output.h"
#include "words/words.h"

namespace kv::cli {

// word is the word as given, without the blanks around it.  Marked, each
// lujvo says whether the official list has it (its listings were filled).
void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split,
                bool marked = false);
void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error);

// A tanru and how it was given: its words, and the text the # lines of
// standard input end with (empty on the command line, where nothing is echoed).
struct GivenTanru {
  std::span<const std::string_view> words;
  std::string_view echo;
};

void WriteRanking(Output& out, Style style, const words::Ranking& ranking, const GivenTanru& given = {},
                  bool marked = false);
void WriteMakeError(Output& out, Style style, const GivenTanru& given, const words::Error& error);

// word is the word as given, without the blanks around it.
void WriteDefinition(Output& out, Style style, const words::Definition& defined);
void WriteDefineError(Output& out, Style style, std::string_view word, const words::Error& error);

// The end of an explained run: why each term of the score counts.
void WriteScoreReasons(Output& out);

}  // namespace kv::cli

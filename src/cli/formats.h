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
// A split that holds notes (not canonical, a gismu, not the best) is
// followed in text by a line WORD<TAB>note<TAB>NOTE for each.
void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split,
                bool marked = false);
// refused tells what the word is instead of a lujvo, when it is known.
void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error,
                     const words::SplitWord& refused = {});

// WORD<TAB>KIND[<TAB>PARTS<TAB>KEYWORDS<TAB>gismu], then a line that begins
// with a TAB for each finding.
void WriteCheck(Output& out, Style style, const words::Checked& checked);
void WriteCheckError(Output& out, Style style, std::string_view word, const words::Error& error);

// A tanru and how it was given: its words, and the text the # lines of
// standard input end with (empty on the command line, where nothing is echoed).
struct GivenTanru {
  std::span<const std::string_view> words;
  std::string_view echo;
};

void WriteRanking(Output& out, Style style, const words::Ranking& ranking, const GivenTanru& given = {},
                  bool marked = false);
// The text style's lines of a ranking: # COUNT (and the echo), then LUJVO<TAB>SCORE.
void WriteRankedWords(Output& out, const words::RankedWords& ranked, std::string_view echo = {});
void WriteMakeError(Output& out, Style style, const GivenTanru& given, const words::Error& error);

// word is the word as given, without the blanks around it.
void WriteDefinition(Output& out, Style style, const words::Definition& defined);
void WriteDefineError(Output& out, Style style, std::string_view word, const words::Error& error);

// The end of an explained run: why each term of the score counts.
void WriteScoreReasons(Output& out);

}  // namespace kv::cli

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

// word is the word as given, without the blanks around it.  A split that
// holds notes (not canonical, a gismu, not the best) is followed in text by
// a line WORD<TAB>note<TAB>NOTE for each.
void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split);
// refused tells what the word is instead of a lujvo, when it is known.
void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error,
                     const words::SplitWord& refused);

// WORD<TAB>KIND[<TAB>PARTS<TAB>KEYWORDS<TAB>gismu], then a line that begins
// with a TAB for each finding.
void WriteCheck(Output& out, Style style, const words::Checked& checked);
void WriteCheckError(Output& out, Style style, std::string_view word, const words::Error& error);

void WriteRanking(Output& out, Style style, const words::Ranking& ranking);
// The text style's lines of a ranking: # COUNT, then LUJVO<TAB>SCORE.
void WriteRankedWords(Output& out, const words::RankedWords& ranked);
// words are the tanru's words as given.
void WriteMakeError(Output& out, Style style, std::span<const std::string_view> words,
                    const words::Error& error);

}  // namespace kv::cli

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

// word is the word as given, without the blanks around it.
void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split);
void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error);

void WriteRanking(Output& out, Style style, const words::Ranking& ranking);
// words are the tanru's words as given.
void WriteMakeError(Output& out, Style style, std::span<const std::string_view> words,
                    const words::Error& error);

}  // namespace kv::cli

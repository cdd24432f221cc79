// Forming the lujvo of a tanru given by English keywords: the engine's part
// of a turn of the machine-generate mode, shared with the command-line
// companion.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/short_string.h"
#include "base/turn_error.h"
#include "morphology/engine.h"
#include "morphology/tanru.h"

namespace kv {

// Appends one component per non-empty text, in order, its Keyword being the
// text in capitals (cut to 20 characters, blanks kept).  Then raises
// "No words entered" for none and "A lujvo must be made of more than one
// gismu" for one.  Texts beyond the sixth non-empty one are not taken and
// raise "A lujvo is made of at most 6 gismu"; the keyword panes never
// offer more than six.
void TakeKeywords(std::span<const std::string_view> texts, TanruRecord& tanru, TurnError& error);

// Each step only while ErrorFlag is clear: find every keyword's gismu and
// rafsi, then form, score and rank every lujvo of the tanru.
void GenerateLujvo(const Lexicon& lexicon, WorkingRecords& work, TurnError& error);

// The same, with each component given by its keyword or by its gismu
// (FillFromWords).
void GenerateLujvoFromWords(const Lexicon& lexicon, WorkingRecords& work, TurnError& error);

}  // namespace kv

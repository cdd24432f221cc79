// The lujvo drill's own steps, apart from its entry point in modes.h.
#pragma once

#include "modes/mode_context.h"

namespace kv {

inline constexpr std::string_view LujvoDrillTitle = "                 LUJVO DRILL";
inline constexpr int DrillErrorRow = 22;

// Writes the question for mode.work.tanru and reads the answer into
// mode.work.TypedWord (trailing blanks removed).  A tanru that needs a second
// row pushes the prompt down by that row instead of writing over it.
void AskBestLujvo(ModeContext& mode);

}  // namespace kv

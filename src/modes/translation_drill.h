// The translation drill's own steps, apart from its entry point in modes.h.
#pragma once

#include "modes/mode_context.h"

namespace kv {

inline constexpr std::string_view TranslationDrillTitle = "              TRANSLATION DRILL";

// Writes the prompt and the pane separators, lets the user fill the six
// keyword panes of mode.forms.keywordForm, and sets QuitRequested when the
// first pane holds "*".
void AskTranslationKeywords(ModeContext& mode);

// True when pane k holds component k's keyword for every k from 1 to 6,
// ignoring letter case and trailing blanks (panes past the tanru's size
// must be empty).
bool TranslationIsRight(const InputForm& keywordForm, const TanruRecord& tanru);

}  // namespace kv

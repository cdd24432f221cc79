// The four modes of the main menu.  Each returns when the user leaves it.
#pragma once

#include "modes/mode_context.h"

namespace kv {

void RunLujvoDrill(ModeContext& mode);        // menu 1
void RunTranslationDrill(ModeContext& mode);  // menu 2
void RunMachineGenerate(ModeContext& mode);   // menu 3
void RunTranslateLujvo(ModeContext& mode);    // menu 4

}  // namespace kv

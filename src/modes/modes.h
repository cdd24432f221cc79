// The four modes of the main menu.  Each returns when the user leaves it.
#pragma once

#include "shell/program_state.h"

namespace kv {

void RunLujvoDrill(ProgramState& state);        // menu 1
void RunTranslationDrill(ProgramState& state);  // menu 2
void RunMachineGenerate(ProgramState& state);   // menu 3
void RunTranslateLujvo(ProgramState& state);    // menu 4

}  // namespace kv

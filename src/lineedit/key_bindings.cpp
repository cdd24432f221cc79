/*
 * Translates a pressed key into one of the names the form lists, by searching a fixed table of
 * bindings for each listed name in turn. The form's order decides, not the table's, so an earlier
 * name wins.
 */
#include "lineedit/key_bindings.h"

#include <algorithm>

#include "terminal/scan_codes.h"

namespace kv {

const Table1<ExitKeyBinding, ExitKeyBindingCount> ExitKeyBindings = {{
    ExitKeyBinding{"keyhelp", 0, scan::F1},
    ExitKeyBinding{"pgdn", 0, scan::PgDn},
    ExitKeyBinding{"pgup", 0, scan::PgUp},
    ExitKeyBinding{"aster", '*', 0},
    ExitKeyBinding{"any", 0, 0},  // stands for every key; matched by its name alone
    ExitKeyBinding{"exit", 0, scan::AltQ},
    ExitKeyBinding{"keyhelp", 0, scan::AltH},
    ExitKeyBinding{"top", 0, scan::CtrlPgUp},
    ExitKeyBinding{"bottom", 0, scan::CtrlPgDn},
    ExitKeyBinding{"pound", '#', 0},
    ExitKeyBinding{"aster", keychar::Escape, 0},
}};

void MatchExitKey(InputForm& form, std::uint8_t character, std::uint8_t scanCode) {
  form.exitKey.Clear();
  // Two zeros are no key; without this return a listed "any" would accept them.
  if (character == 0 && scanCode == 0) return;
  const int listed = std::clamp<int>(form.exitKeyCount, 0, MaxExitKeys);
  for (int i = 1; i <= listed && form.exitKey.empty(); ++i) {
    const Text10& name = form.exitKeyNames[i];
    // Takes the key whatever it is, so names listed after "any" are never reached.
    if (name == "any") {
      form.exitKey = name;
      break;
    }
    for (int k = 1; k <= ExitKeyBindingCount && form.exitKey.empty(); ++k) {
      const ExitKeyBinding& binding = ExitKeyBindings[k];
      // Both codes must agree: '*' arrives with scan code 0, F1 with character 0.
      if (binding.name == name && binding.character == character && binding.scanCode == scanCode) {
        form.exitKey = name;
      }
    }
  }
}

}  // namespace kv

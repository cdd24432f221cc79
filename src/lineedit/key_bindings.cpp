#include "lineedit/key_bindings.h"

#include <algorithm>

#include "terminal/scan_codes.h"

namespace kv {

const Table1<NamedKey, NamedKeyCount> NamedKeys = {{
    NamedKey{"keyhelp", 0, scan::F1},
    NamedKey{"pgdn", 0, scan::PgDn},
    NamedKey{"pgup", 0, scan::PgUp},
    NamedKey{"aster", '*', 0},
    NamedKey{"any", 0, 0},  // stands for every key; matched by its name alone
    NamedKey{"exit", 0, scan::AltQ},
    NamedKey{"keyhelp", 0, scan::AltH},
    NamedKey{"top", 0, scan::CtrlPgUp},
    NamedKey{"bottom", 0, scan::CtrlPgDn},
    NamedKey{"pound", '#', 0},
    NamedKey{"aster", keychar::Escape, 0},
}};

void MatchExitKey(InputForm& form, std::uint8_t character, std::uint8_t scanCode) {
  form.exitKey.Clear();
  if (character == 0 && scanCode == 0) return;
  const int count = std::clamp<int>(form.exitKeyCount, 0, MaxExitKeys);
  for (int i = 1; i <= count && form.exitKey.empty(); ++i) {
    const Text10& wanted = form.exitKeyNames[i];
    if (wanted == "any") {
      form.exitKey = wanted;
      break;
    }
    for (int k = 1; k <= NamedKeyCount && form.exitKey.empty(); ++k) {
      const NamedKey& key = NamedKeys[k];
      if (key.name == wanted && key.character == character && key.scanCode == scanCode) {
        form.exitKey = wanted;
      }
    }
  }
}

}  // namespace kv

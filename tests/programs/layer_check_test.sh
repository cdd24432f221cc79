#!/usr/bin/env bash
# The layer check passes on the tree and fails on each kind of fault planted
# in a copy of it; what the map allows, planted the same way, passes.
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
check="$SOURCE_DIR/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$(bash "$check" "$SOURCE_DIR"); then
  fail "the tree itself: $out"
fi

# A fresh copy of the checked folders with LINE appended to FILE (made,
# with its folder, when the copy has none).
plant() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$SOURCE_DIR/src" "$SOURCE_DIR/tools" "$SOURCE_DIR/bench" "$SOURCE_DIR/fuzz" "$work/tree/"
  mkdir -p "$(dirname "$work/tree/$1")"
  printf '%s\n' "$2" >>"$work/tree/$1"
}

# Each case: a file to plant a line in, the line, and what the check must name.
cases=(
  "src/base/table.h|#include \"terminal/console.h\"|src/base/table.h:.*'terminal'"
  "src/lexicon/dictionary.h|#include \"morphology/tanru.h\"|src/lexicon/dictionary.h:.*'morphology'"
  "src/morphology/tanru.h|#include \"lineedit/input_form.h\"|src/morphology/tanru.h:.*'lineedit'"
  "src/lineedit/input_form.h|#include \"lexicon/dictionary.h\"|src/lineedit/input_form.h:.*'lexicon'"
  "src/modes/modes.h|#  include \"app/program_state.h\"|src/modes/modes.h:.*'app'"
  "src/terminal/text_screen.cpp|#include <curses.h>|src/terminal/text_screen.cpp:.*curses"
  "bench/engine_bench.cpp|#include <curses.h>|bench/engine_bench.cpp:.*curses"
  "tools/korvantelix_cli.cpp|#include \"support/memory_console.h\"|tools/korvantelix_cli.cpp:.*test fake"
  "src/lexicon/dictionary.h|#include \"terminal/console.h\"|src/lexicon/dictionary.h:[0-9]+: the lexicon floor .*'terminal'"
  "src/morphology/engine.h|#include \"terminal/text_screen.h\"|src/morphology/engine.h:[0-9]+: the morphology floor .*'terminal'"
  "src/modes/modes.h|#include \"words/split.h\"|src/modes/modes.h:.*'words'"
  "src/app/startup.h|#include \"cli/options.h\"|src/app/startup.h:.*'cli'"
  "src/words/planted.h|#include \"lineedit/line_editor.h\"|src/words/planted.h:1: the words floor .*'lineedit'"
  "src/words/planted.h|#include \"cli/options.h\"|src/words/planted.h:1: .*'cli'"
  "src/cli/planted.cpp|#include \"terminal/console.h\"|src/cli/planted.cpp:1: the cli floor .*'terminal'"
  "src/web/planted.cpp|#include \"morphology/engine.h\"|src/web/planted.cpp:1: the web floor .*'morphology'"
  "src/cli/planted.cpp|#include \"modes/modes.h\"|src/cli/planted.cpp:1: .*'modes'"
  "src/cli/planted.cpp|#include \"support/fakes.h\"|src/cli/planted.cpp:1: .*test fake"
  "tools/korvantelix_cli.cpp|#include \"modes/modes.h\"|tools/korvantelix_cli.cpp:[0-9]+: the tools folder .*'modes'"
  "tools/make_rafdata.cpp|#include \"terminal/text_screen.h\"|tools/make_rafdata.cpp:.*'terminal'"
  "tools/korvantelix_cli.cpp|#include \"app/startup.h\"|tools/korvantelix_cli.cpp:.*'app'"
  "bench/engine_bench.cpp|#include \"app/startup.h\"|bench/engine_bench.cpp:[0-9]+: the bench folder .*'app'"
  "bench/engine_bench.cpp|#include \"modes/modes.h\"|bench/engine_bench.cpp:.*'modes'"
  "bench/engine_bench.cpp|#include \"support/fakes.h\"|bench/engine_bench.cpp:.*test fake"
  "fuzz/fuzz_support.h|#include <ncursesw/curses.h>|fuzz/fuzz_support.h:.*curses"
  "src/lexicon/CMakeLists.txt|target_link_libraries(kv_lexicon PUBLIC kv_terminal)|src/lexicon/CMakeLists.txt:[0-9]+: the lexicon floor links kv_terminal.*'terminal'"
  "src/morphology/CMakeLists.txt|target_link_libraries(kv_morphology PUBLIC kv_curses)|src/morphology/CMakeLists.txt:.*'terminal'"
  "tools/CMakeLists.txt|target_link_libraries(korvantelix-cli PRIVATE kv_app)|tools/CMakeLists.txt:.*'app'"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$c"
  plant "$file" "$line"
  if out=$(bash "$check" "$work/tree"); then
    fail "planted [$line] in $file: the check passed"
  elif ! grep -qE "$want" <<<"$out"; then
    fail "planted [$line] in $file: the check said [$out]"
  fi
done

# What the map allows, including in floors that have no folder yet.
allowed=(
  "src/cli/planted.cpp|#include \"words/split.h\""
  "src/cli/planted.cpp|#include \"lexicon/dictionary.h\""
  "src/words/planted.h|#include \"morphology/engine.h\""
  "src/app/startup.h|#include \"words/split.h\""
  "tools/korvantelix_cli.cpp|#include \"cli/options.h\""
  "bench/engine_bench.cpp|#include \"cli/options.h\""
  "fuzz/program_fuzz.cpp|#include \"cli/options.h\""
  "src/lexicon/CMakeLists.txt|# kv_terminal, named in a comment"
)
for c in "${allowed[@]}"; do
  IFS='|' read -r file line <<<"$c"
  plant "$file" "$line"
  out=$(bash "$check" "$work/tree") || fail "planted [$line] in $file: the check failed: [$out]"
done

rm -rf "$work/tree"
mkdir -p "$work/tree"
cp -r "$SOURCE_DIR/src" "$work/tree/"
mkdir "$work/tree/src/shell"
out=$(bash "$check" "$work/tree") && fail "an unknown folder under src/ passed the check"
grep -q "src/shell: not a floor" <<<"$out" || fail "an unknown folder: the check said [$out]"

finish_checks "layer check: tree clean, every planted fault caught, every allowed use passed"

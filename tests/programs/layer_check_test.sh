#!/usr/bin/env bash
# The layer check passes on the tree and fails on each kind of fault planted
# in a copy of it.
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
check="$SOURCE_DIR/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$(bash "$check" "$SOURCE_DIR"); then
  fail "the tree itself: $out"
fi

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
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$c"
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$SOURCE_DIR/src" "$SOURCE_DIR/tools" "$SOURCE_DIR/bench" "$work/tree/"
  printf '%s\n' "$line" >>"$work/tree/$file"
  if out=$(bash "$check" "$work/tree"); then
    fail "planted [$line] in $file: the check passed"
  elif ! grep -qE "$want" <<<"$out"; then
    fail "planted [$line] in $file: the check said [$out]"
  fi
done

rm -rf "$work/tree"
mkdir -p "$work/tree"
cp -r "$SOURCE_DIR/src" "$work/tree/"
mkdir "$work/tree/src/shell"
out=$(bash "$check" "$work/tree") && fail "an unknown folder under src/ passed the check"
grep -q "src/shell: not a floor" <<<"$out" || fail "an unknown folder: the check said [$out]"

finish_checks "layer check: tree clean, every planted fault caught"

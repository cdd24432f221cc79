#!/usr/bin/env bash
# The full-screen program as a person meets it, through a pseudo-terminal of
# 80x25: from exec to the title screen, from the title's key to the menu,
# and from Enter to the listing of choice 3 for six keywords.  The program
# of this tree runs beside the one of BEFORE (default: the last commit that
# drew the screen for every write) and a minimal curses program, in rounds
# of one run each, in one run of this script.  Prints the medians.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
out=$src/build/bench-screen
jobs=${JOBS:-2}
rounds=${ROUNDS:-31}
before_commit=${BEFORE:-6c691ce}
mkdir -p "$out"

echo "Building this tree's korvantelix and the driver ..."
cmake -S "$src" -B "$src/build/bench" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON >/dev/null
cmake --build "$src/build/bench" -j "$jobs" --target korvantelix screen_driver >/dev/null
current=$src/build/bench/korvantelix

before=$out/$before_commit/build/korvantelix
if [[ ! -x $before ]]; then
  echo "Building korvantelix of $before_commit ..."
  rm -rf "${out:?}/$before_commit"
  mkdir -p "$out/$before_commit/src"
  git -C "$src" archive "$before_commit" | tar -x -C "$out/$before_commit/src"
  cmake -S "$out/$before_commit/src" -B "$out/$before_commit/build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF \
    -DKV_BENCH=OFF >/dev/null
  cmake --build "$out/$before_commit/build" -j "$jobs" --target korvantelix >/dev/null
fi

# The floor, in C on the same ncursesw, linked the same way (dynamically).
libs=$(pkg-config --libs ncursesw 2>/dev/null || echo "-lncursesw -ltinfo")
# shellcheck disable=SC2086
cc -O2 -o "$out/floor" "$src/bench/curses_floor.c" $libs

echo "Timing $rounds rounds ..."
"$src/build/bench/screen_driver" "$rounds" "$src/data" "$out/floor" \
  "$before_commit (drawn every write)=$before" "this tree=$current"

#!/usr/bin/env bash
# Google Benchmark of the engine: this tree's benchmarks and those of version
# 1.0.0 (built from its commit), one after the other in one run, each with
# REPETITIONS repetitions (default 7).  Prints the median of the repetitions
# of each, with its coefficient of variation; the whole reports stay in
# build/bench-engine/.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
out=$src/build/bench-engine
jobs=${JOBS:-2}
repetitions=${REPETITIONS:-7}
release_commit=1a857cd # version 1.0.0
mkdir -p "$out"

echo "Building this tree's benchmarks ..."
cmake -S "$src" -B "$src/build/bench" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON >/dev/null
cmake --build "$src/build/bench" -j "$jobs" --target korvantelix_bench >/dev/null
current=$src/build/bench/korvantelix_bench

old=$out/v1.0.0/build/korvantelix_bench
if [[ ! -x $old ]]; then
  echo "Building the benchmarks of 1.0.0 from $release_commit ..."
  rm -rf "$out/v1.0.0"
  mkdir -p "$out/v1.0.0/src"
  git -C "$src" archive "$release_commit" | tar -x -C "$out/v1.0.0/src"
  cmake -S "$out/v1.0.0/src" -B "$out/v1.0.0/build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=ON \
    >/dev/null
  cmake --build "$out/v1.0.0/build" -j "$jobs" --target korvantelix_bench >/dev/null
fi

# The machine's context (CPU, caches, load) goes to the log, the load into the summary.
run() {
  "$1" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$2" --benchmark_out_format=console --benchmark_color=false >/dev/null 2>>"$out/context.log"
}
rm -f "$out/context.log"
echo "Running this tree's benchmarks, $repetitions repetitions each ..."
run "$current" "$out/current.txt"
echo "Running those of 1.0.0, $repetitions repetitions each ..."
run "$old" "$out/v1.0.0.txt"

# Each row: what it times | 1.0.0's name | this tree's name.
rows='the engine'"'"'s start-up for the full-screen program|BM_StartUp|BM_EngineStartUp
the engine'"'"'s start-up for korvantelix-cli make||BM_StartUpForMake
the load alone||BM_LoadDictionary
the sorted rafsi index alone||BM_BuildRafsiIndex
FormAllLujvo, 6 parts|BM_FormAllLujvo/6|BM_FormAllLujvo/6
FormAllLujvo, 4 parts|BM_FormAllLujvo/4|BM_FormAllLujvo/4
FormAllLujvo, 2 parts|BM_FormAllLujvo/2|BM_FormAllLujvo/2
one split (tavlybangu)|BM_SplitLujvo|BM_SplitLujvo'

awk -v rows="$rows" -v reps="$repetitions" '
  # Times in microseconds, whatever unit the report chose.
  function micro(value, unit) {
    return unit == "ns" ? value / 1000 : unit == "ms" ? value * 1000 : unit == "s" ? value * 1e6 : value
  }
  FNR == 1 { file++ }
  $1 ~ /_(median|cv)$/ {
    name = $1
    kind = name; sub(/.*_/, "", kind)
    sub(/_(median|cv)$/, "", name)
    if (kind == "median") median[file, name] = micro($2, $3)
    else cv[file, name] = $2
  }
  function show(t) { return t == "" ? "" : t < 10 ? sprintf("%.2f us", t) : sprintf("%.0f us", t) }
  END {
    printf "\nGoogle Benchmark, median of %d repetitions (cv: the coefficient of variation of this tree'"'"'s)\n\n", reps
    printf "%-50s %10s %10s %8s %8s\n", "", "1.0.0", "this tree", "ratio", "cv"
    n = split(rows, lines, "\n")
    for (i = 1; i <= n; i++) {
      split(lines[i], part, "|")
      mine = median[1, part[3]]; then = part[2] == "" ? "" : median[2, part[2]]
      ratio = then == "" || mine == 0 ? "" : sprintf("%.1fx", then / mine)
      printf "%-50s %10s %10s %8s %7s%%\n", part[1], show(then), show(mine), ratio, cv[1, part[3]]
    }
  }' "$out/current.txt" "$out/v1.0.0.txt"
echo
grep -h "^Load Average" "$out/context.log" | sed '1s/^/this tree:  /; 2s/^/1.0.0:      /'

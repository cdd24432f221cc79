#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them all at once, each for
# FUZZ_SECONDS (default 60) or FUZZ_RUNS executions, whichever comes first;
# WERROR=ON makes every compiler warning an error.
#   fuzz/run.sh [TARGET...]        (default: every target)
# New inputs go to build/fuzz/corpus/<target>/ (the committed seeds in
# fuzz/corpus/<target>/ are only read); the log of each run is
# build/fuzz/logs/<target>.log and a crashing input is written to
# build/fuzz/artifacts/<target>/.  Exits 1 when any target found a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:--1}
build=build/fuzz
all=(key_decoder dictionary_loader split tanru line_editor program cli_input cli check long_tanru)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")

if ! command -v clang++-14 >/dev/null 2>&1; then
  echo "fuzz: clang++-14 is not installed (scripts/install-deps.sh fuzz installs it)" >&2
  exit 2
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON \
  -DKV_TESTS=OFF -DKV_BENCH=OFF -DKV_WERROR="${WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzz}" >/dev/null

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
  # The whole program reaches its modes only through many keys: it gets
  # long inputs from the start.  A hang of 20 s on one input is a finding.
  length=(-max_len=4096)
  [[ $t == program ]] && length=(-max_len=512 -len_control=0)
  "$build/fuzz/${t}_fuzz" "$build/corpus/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -runs="$runs" \
    "${length[@]}" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t/" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=ok
  wait "${pids[$i]}" || { status="FOUND A CRASH (see $build/logs/$t.log)"; failed=1; }
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log" | tail -1 || true)
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$build/logs/$t.log" | tail -1 || true)
  printf '%-18s %12s execs  %-22s %s\n' "$t" "${execs:-?}" "${cov:-?}" "$status"
done
exit "$failed"

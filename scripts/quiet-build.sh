#!/usr/bin/env bash
# Builds a configured tree with nothing on the screen unless it fails, and
# then only the compiler's, the linker's and CMake's own lines, without the
# progress lines of make and CMake.
#   quiet-build.sh [--log FILE] DIR [cmake --build options...]
# --log appends the whole output of the build to FILE, whatever the outcome.
set -uo pipefail
log=
if [[ "${1:-}" == --log ]]; then
  log=$2
  shift 2
fi
# The output waits outside the build tree, so that a build run through sudo
# leaves nothing there owned by root.
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
cmake --build "$@" >"$out" 2>&1
status=$?
[[ -z "$log" ]] || cat "$out" >>"$log"
if ((status != 0)); then
  grep -vE '^\[ *[0-9]+%\] |^g?make(\[[0-9]+\])?: |^Consolidate compiler generated dependencies of target ' "$out"
  exit "$status"
fi

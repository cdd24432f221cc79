#!/usr/bin/env bash
# make test: builds the Release tree and the sanitizer build, then runs every
# test; everything they print goes to one log in the test tree, and the
# screen gets one line of what is done, then the summary, or the compiler's
# own lines of a build that failed.
#   RELEASE_CONFIG="..." TEST_CONFIG="..." make-test.sh RELEASE_DIR TEST_DIR JOBS
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
release=$1 tests=$2 jobs=$3
log=$tests/make-test.log
started=$(date +%s)
mkdir -p "$tests" && : >"$log" || exit 1
echo "Building $release, then $tests with the sanitizers, then every test (log: $log)"

failed() {
  echo "make test: $1 failed; the whole log: $log"
  exit 1
}
# configure DIR OPTIONS...: CMake's own words only when it fails.
configure() {
  local dir=$1 out
  shift
  out=$(cmake -S . -B "$dir" "$@" 2>&1)
  local status=$?
  printf '%s\n' "$out" >>"$log"
  ((status == 0)) || { printf '%s\n' "$out"; failed "configuring $dir"; }
}
build() { bash scripts/quiet-build.sh --log "$log" "$1" -j "$jobs" || failed "building $1"; }

# shellcheck disable=SC2086 # the configurations are lists of options
configure "$release" ${RELEASE_CONFIG:-}
build "$release"
# shellcheck disable=SC2086
configure "$tests" ${TEST_CONFIG:-} -DKV_RELEASE_TREE="$PWD/$release"
build "$tests"
# Warnings stop no build here, but CI's builds refuse them.
warnings=$(grep -c ': warning: ' "$log")
((warnings == 0)) || echo "make test: $warnings compiler warnings, which CI refuses (grep ': warning: ' $log)"
bash scripts/ctest-summary.sh "$tests" "$jobs" "$log" "$started"

#!/usr/bin/env bash
# What make test prints after its builds (scripts/ctest-summary.sh), on a
# small project of its own: on success one line of the count and the time
# and each skipped test with its reason, Google Test's and a script's (exit
# 77), and nothing of what the passing tests wrote; on failure, the whole
# output of the failed test and status 1; the whole of ctest's output kept
# in the log either way.
#   test_summary_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_summary.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(probe NONE)
enable_testing()
option(WITH_FAULT "add a failing test" OFF)
add_test(NAME Suite.Case/1 COMMAND sh -c "echo chatter of a passing test")
add_test(NAME passes_too COMMAND sh -c "echo more chatter")
add_test(NAME gtest_skip COMMAND sh -c
  "printf '%s\\n' '[ RUN      ] A.B' 'a_test.cpp:9: Skipped' 'no widget here' '[  SKIPPED ] A.B (0 ms)'")
set_tests_properties(gtest_skip PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME script_skip COMMAND sh -c "echo checking; echo 'skipped: no gadget'; exit 77")
set_tests_properties(script_skip PROPERTIES SKIP_RETURN_CODE 77)
if(WITH_FAULT)
  add_test(NAME broken COMMAND sh -c "echo first line of the fault; echo second line of the fault; exit 3")
endif()
CMAKE
summary() {
  cmake -S "$work/project" -B "$work/tree" "$@" >/dev/null 2>&1 || { echo "FAIL: cannot configure the probe"; exit 1; }
  : >"$work/log"
  out=$(bash "$SOURCE_DIR/scripts/ctest-summary.sh" "$work/tree" 2 "$work/log" 2>&1)
  status=$?
}

summary -DWITH_FAULT=OFF
[[ "$status" == 0 ]] || fail "all passing: status $status"
expected="2 skipped:
  gtest_skip: no widget here
  script_skip: skipped: no gadget"
[[ "$(head -1 <<<"$out")" =~ ^"2 tests passed in "[0-9]+\.[0-9]" s"$ ]] || fail "all passing: first line [$(head -1 <<<"$out")]"
[[ "$(tail -n +2 <<<"$out")" == "$expected" ]] || fail "all passing: said
$out"
grep -q "100% tests passed, 0 tests failed out of 4" "$work/log" || fail "all passing: the log lacks ctest's summary"

summary -DWITH_FAULT=ON
[[ "$status" == 1 ]] || fail "a failure: status $status"
grep -qx "first line of the fault" <<<"$out" && grep -qx "second line of the fault" <<<"$out" ||
  fail "a failure: the failed test's output is not shown:
$out"
grep -q chatter <<<"$out" && fail "a failure: the passing tests' output is shown"
grep -qx "1 of 5 tests FAILED: broken; 2 tests passed in [0-9.]* s" <<<"$out" || fail "a failure: no count of the failed:
$out"
[[ "$(tail -1 <<<"$out")" == "The whole log: $work/log" ]] || fail "a failure: the last line is [$(tail -1 <<<"$out")]"
grep -q "first line of the fault" "$work/log" || fail "a failure: the log lacks the failed test's output"

finish_checks "ok: the summary of ctest's run, passing, skipping and failing"

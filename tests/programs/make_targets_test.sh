#!/usr/bin/env bash
# The Makefile as a newcomer meets it: `make` alone does what `make build`
# does, `make help` gives every target one line, `make uninstall` with
# nothing installed says so in one line and succeeds, and a build that
# fails shows the compiler's own lines without make's and CMake's progress.
#   make_targets_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_make.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
# make as a user types it, not as the make that may be running these tests.
mk() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$SOURCE_DIR" "$@"; }

# --- make alone ---------------------------------------------------------------------
alone=$(mk -n 2>&1)
[[ -n "$alone" && "$alone" == "$(mk -n build 2>&1)" ]] || fail "make alone does not do what make build does:
$alone"

# --- make help: every target, one line each ---------------------------------------------
help=$(mk -s help 2>&1) || fail "make help failed: $help"
targets=$(grep -oE '^[a-z][a-z-]*:' "$SOURCE_DIR/Makefile" | tr -d :)
phony=$(sed -n 's/^\.PHONY: *//p' "$SOURCE_DIR/Makefile" | tr ' ' '\n')
for target in $(printf "%s\n" $targets $phony | sort -u); do
  count=$(grep -cE "^  $target +[^ ]" <<<"$help")
  [[ "$count" == 1 ]] || fail "make help gives $target $count lines"
done
[[ $(wc -l <<<"$help") == $(($(sort -u <<<"$targets" | wc -l) + 1)) ]] || fail "make help has other lines:
$help"
long=$(awk 'length($0) > 80' <<<"$help")
[[ -z "$long" ]] || fail "make help is wider than 80 columns: $long"

# --- make uninstall with nothing installed --------------------------------------------
out=$(mk -s uninstall RELEASE_DIR="$work/never-built" DESTDIR="$work/dest" 2>&1)
status=$?
[[ "$status" == 0 ]] || fail "make uninstall with nothing installed: status $status"
[[ "$out" == "Nothing to uninstall: no $work/never-built/install_manifest.txt (make install writes it)." ]] ||
  fail "make uninstall with nothing installed said: [$out]"

# --- a quiet build: nothing when it works, the compiler's lines when it fails ---------------
mkdir -p "$work/project"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(probe CXX)
add_executable(good good.cpp)
add_executable(bad bad.cpp)
CMAKE
echo 'int main() { return 0; }' >"$work/project/good.cpp"
echo 'int main() { return undeclared_name; }' >"$work/project/bad.cpp"
cmake -S "$work/project" -B "$work/tree" >/dev/null 2>&1 || { echo "FAIL: cannot configure the probe project"; exit 1; }
out=$(bash "$SOURCE_DIR/scripts/quiet-build.sh" "$work/tree" --target good 2>&1)
status=$?
[[ "$status" == 0 && -z "$out" ]] || fail "a build that works: status $status, said [$out]"
out=$(bash "$SOURCE_DIR/scripts/quiet-build.sh" --log "$work/build.log" "$work/tree" -j 2 2>&1)
status=$?
[[ "$status" != 0 ]] || fail "a build that fails: status 0"
grep -q "bad.cpp:1:.*error: .*undeclared_name" <<<"$out" || fail "a build that fails: no compiler error in [$out]"
grep -qE '^\[ *[0-9]+%\]|^g?make(\[[0-9]+\])?:' <<<"$out" && fail "a build that fails: progress lines shown: [$out]"
grep -qE '^\[ *[0-9]+%\] ' "$work/build.log" && grep -q "undeclared_name" "$work/build.log" ||
  fail "a build that fails: the log lacks the whole output"

finish_checks "ok: make alone, make help, make uninstall with nothing installed, a quiet build"

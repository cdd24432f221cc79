#!/usr/bin/env bash
# Where both programs find their dictionary: --dict, then $KORVANTELIX_DICT,
# then RAFDATA.ENG in the current directory, then the copy installed beside
# the program, then the build tree's data/; a named file is never replaced
# by another; --cmavo looks only in the last two.  Each place holds a
# copy of the real dictionary whose keyword for gerku tells the places apart.
#   dictionary_lookup_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux
require_built "$BUILD_DIR/korvantelix" "$BUILD_DIR/korvantelix-cli"

work=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/kv_lookup.XXXXXX")" && pwd -P) || exit 1
cleanup() {
  term_cleanup
  rm -rf "$work"
}
trap cleanup EXIT

# tagged FILE TAG: the real dictionary with gerku's keyword "dog" made
# "dogTAG", which keeps the keywords in order (between DOCTOR and DOLLAR).
tagged() {
  mkdir -p "$(dirname "$1")"
  sed "s/^\(gerku .\{24\}\)dog/\1dog$2/" "$SOURCE_DIR/data/RAFDATA.ENG" >"$1"
  grep -q "^gerku .*$2" "$1" || { echo "FAIL: could not tag $1"; exit 1; }
}

# An install of the CLI away from the build tree: bin/, share/ and data/ beside bin/.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$work/here" "$work/empty"
cp "$BUILD_DIR/korvantelix-cli" "$BUILD_DIR/korvantelix" "$prefix/bin/"
cli="$prefix/bin/korvantelix-cli"
tagged "$work/named.eng" named
tagged "$work/variable.eng" variable
tagged "$work/here/RAFDATA.ENG" here
tagged "$prefix/share/korvantelix/RAFDATA.ENG" installed
tagged "$prefix/bin/data/RAFDATA.ENG" buildtree

# keyword_seen WHAT DIR EXPECTED [ENV...] -- [ARGS...]: split gerzda from DIR and
# check which copy answered.
keyword_seen() {
  local what=$1 dir=$2 expected=$3
  shift 3
  local -a vars=()
  while [[ $# -gt 0 && "$1" != -- ]]; do vars+=("$1"); shift; done
  shift
  local out
  out=$(cd "$dir" && env -u KORVANTELIX_DICT "${vars[@]}" "$cli" "$@" split gerzda 2>&1)
  local expected_line
  expected_line=$(printf 'gerzda\tger zda\tDOG%s + NEST' "${expected^^}")
  # The columns after the keywords are not the lookup's business.
  [[ "$out" == "$expected_line"$'\t'* ]] || fail "$what: got [$out], expected [$expected_line ...]"
}

# --- each step, each with every later place present ---------------------------
keyword_seen "--dict first" "$work/here" named KORVANTELIX_DICT="$work/variable.eng" -- --dict "$work/named.eng"
keyword_seen "--dict=FILE" "$work/here" named -- --dict="$work/named.eng"
keyword_seen "the variable next" "$work/here" variable KORVANTELIX_DICT="$work/variable.eng" --
keyword_seen "an empty variable counts as unset" "$work/here" here KORVANTELIX_DICT= --
keyword_seen "the current directory next" "$work/here" here --
keyword_seen "the installed copy next" "$work/empty" installed --
mv "$prefix/share/korvantelix/RAFDATA.ENG" "$work/set-aside.eng"
keyword_seen "the build tree last" "$work/empty" buildtree --
mv "$work/set-aside.eng" "$prefix/share/korvantelix/RAFDATA.ENG"
# Through a symbolic link, the program's real place counts.
mkdir -p "$work/links"
ln -s "$cli" "$work/links/korvantelix-cli"
out=$(cd "$work/empty" && env -u KORVANTELIX_DICT "$work/links/korvantelix-cli" split gerzda 2>&1)
[[ "$out" == *"INSTALLED + NEST"$'\t'* ]] || fail "through a link: got [$out]"
# --cmavo: the dictionary with cmavo as installed or in the build tree,
# whatever the variable and the current directory say.
keyword_seen "--cmavo: installed" "$work/here" installed KORVANTELIX_DICT="$work/variable.eng" -- --cmavo
mv "$prefix/share/korvantelix/RAFDATA.ENG" "$work/set-aside.eng"
keyword_seen "--cmavo: build tree" "$work/here" buildtree -- --cmavo
mv "$work/set-aside.eng" "$prefix/share/korvantelix/RAFDATA.ENG"

# --- a named file must be there: no falling through ----------------------------
# expect_refused WHAT STATUS STDERR-LINES [ENV...] -- [ARGS...], run from here/.
expect_refused() {
  local what=$1 status=$2 expected=$3
  shift 3
  local -a vars=()
  while [[ $# -gt 0 && "$1" != -- ]]; do vars+=("$1"); shift; done
  shift
  (cd "$work/here" && env -u KORVANTELIX_DICT "${vars[@]}" "$cli" "$@" split gerzda) >"$work/out" 2>"$work/err"
  local got=$?
  [[ "$got" == "$status" ]] || fail "$what: status $got, expected $status"
  [[ ! -s "$work/out" ]] || fail "$what: wrote on stdout: $(cat "$work/out")"
  [[ "$(cat "$work/err")" == "$expected" ]] || fail "$what: stderr reads
$(cat "$work/err")
expected
$expected"
}
expect_refused "a missing --dict" 2 "korvantelix-cli: $work/none.eng: File error 2. File not found
korvantelix-cli: looked for the dictionary in:
  $work/none.eng (--dict)" -- --dict "$work/none.eng"
expect_refused "a missing KORVANTELIX_DICT" 2 "korvantelix-cli: $work/none.eng: File error 2. File not found
korvantelix-cli: looked for the dictionary in:
  $work/none.eng (KORVANTELIX_DICT)" KORVANTELIX_DICT="$work/none.eng" --
expect_refused "--dict with --cmavo" 2 "korvantelix-cli: --dict and --cmavo cannot go together
$("$cli" --help | sed '/--help | --version$/q')" -- --cmavo --dict "$work/named.eng"

# --- the full-screen program takes the same road ---------------------------------
# The variable's copy is read: choice 4 shows its keyword for gerzda.
term_start v "$work/here" env KORVANTELIX_DICT="$work/variable.eng" "$prefix/bin/korvantelix"
term_wait_for v "Hit any key to continue" || exit 1
term_keys v Enter
term_wait_for v "Enter your choice:" || exit 1
term_keys v 4
term_wait_for v "TRANSLATE LUJVO" || exit 1
term_keys v -l gerzda
term_keys v Enter
term_wait_for v "Hit any key to continue" || exit 1
term_screen v | grep -qF VARIABLE || fail "full screen: the variable's dictionary was not read"
term_keys v '*'
term_wait_for v "Enter your choice:" || exit 1
term_keys v q
status=$(term_wait_exit v 10) || exit 1
[[ "$status" == 0 ]] || fail "full screen, the variable's dictionary: status $status"
term_stop v
# A missing --dict is the file error, though RAFDATA.ENG is right here; in a
# terminal it is refused before the title screen, with no key awaited.
term_start d "$work/here" bash -c 'exec "$0" --dict "$1" 2>"$2"' "$prefix/bin/korvantelix" "$work/none.eng" "$work/err"
status=$(term_wait_exit d 5) || exit 1
[[ "$status" == 1 ]] || fail "full screen, a missing --dict: status $status"
[[ "$(term_screen d | sed -n 1p)" == "[program ended: status 1]" ]] ||
  fail "full screen, a missing --dict: the screen was written on: $(term_screen d)"
term_stop d
expected="korvantelix: $work/none.eng: File error 2. File not found
korvantelix: looked for the dictionary in:
  $work/none.eng (--dict)"
[[ "$(cat "$work/err")" == "$expected" ]] || fail "full screen, a missing --dict: stderr reads
$(cat "$work/err")"

# --- a named file that cannot be read: refused before the terminal is touched ------
# Without a terminal here, a program that went on would refuse standard input instead.
mkdir "$work/folder.eng"
mkfifo "$work/fifo.eng"
denied="File error 5. File access denied - invalid i/o mode"
refusals=(
  "--dict, a missing file|$work/none.eng|--dict|File error 2. File not found|--dict $work/none.eng"
  "--dict=, a missing folder|$work/nofolder/x.eng|--dict|File error 3. Path not found|--dict=$work/nofolder/x.eng"
  "--dict, a folder|$work/folder.eng|--dict|$denied|--dict $work/folder.eng"
  "--dict, a FIFO with no writer|$work/fifo.eng|--dict|$denied|--dict $work/fifo.eng"
  "KORVANTELIX_DICT, a missing file|$work/none.eng|KORVANTELIX_DICT|File error 2. File not found|"
)
if [[ $(id -u) -ne 0 ]]; then
  cp "$work/named.eng" "$work/locked.eng" && chmod 000 "$work/locked.eng"
  refusals+=("--dict, a file this user may not read|$work/locked.eng|--dict|$denied|--dict $work/locked.eng")
fi
for entry in "${refusals[@]}"; do
  IFS='|' read -r what file why message args <<<"$entry"
  variable=()
  [[ "$why" == KORVANTELIX_DICT ]] && variable=(KORVANTELIX_DICT="$file")
  # shellcheck disable=SC2086
  (cd "$work/here" && env -u KORVANTELIX_DICT "${variable[@]}" timeout 5 "$prefix/bin/korvantelix" $args) \
    </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [[ "$status" == 1 ]] || fail "full screen, $what: status $status, expected 1"
  [[ ! -s "$work/out" ]] || fail "full screen, $what: wrote on stdout"
  expected="korvantelix: $file: $message
korvantelix: looked for the dictionary in:
  $file ($why)"
  [[ "$(cat "$work/err")" == "$expected" ]] || fail "full screen, $what: stderr reads
$(cat "$work/err")
expected
$expected"
done
# A named file that reads goes on to the terminal, and finds none here.
(cd "$work/here" && "$prefix/bin/korvantelix" --dict "$work/named.eng") </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 2 ]] && grep -q "standard input is not a terminal" "$work/err" ||
  fail "full screen, a readable --dict: status $status, stderr $(cat "$work/err")"

# --- nothing anywhere: every place is named ---------------------------------------
rm -r "$prefix/share" "$prefix/bin/data"
(cd "$work/empty" && env -u KORVANTELIX_DICT "$cli" split gerzda) >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 2 ]] || fail "nothing found: status $status"
expected="korvantelix-cli: RAFDATA.ENG: File error 2. File not found
korvantelix-cli: looked for the dictionary in:
  $work/empty/RAFDATA.ENG (the current directory)
  $prefix/share/korvantelix/RAFDATA.ENG (installed with the program)
  $prefix/bin/data/RAFDATA.ENG (the build tree)
korvantelix-cli: name another with --dict FILE or KORVANTELIX_DICT=FILE"
[[ "$(cat "$work/err")" == "$expected" ]] || fail "nothing found: stderr reads
$(cat "$work/err")"

finish_checks "ok: every step of the dictionary lookup, for the default and the cmavo dictionary"

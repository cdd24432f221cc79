#!/usr/bin/env bash
# The full-screen program at the edges of its terminal: the arguments it
# takes before touching the terminal, no terminal at all, a window smaller
# than 80x25 and the ways out of it, absurd LINES and COLUMNS, and NO_COLOR.
#   terminal_checks_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
require_built "$program"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_termchecks.XXXXXX") || exit 1
trap 'term_cleanup; rm -rf "$work"' EXIT

# --- arguments: answered without a terminal, so with none here ----------------
"$program" --help </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 0 ]] || fail "--help: status $status"
[[ "$(head -1 "$work/out")" == "Usage: korvantelix [--dict FILE]" ]] || fail "--help: first line $(head -1 "$work/out")"
grep -q -- "--version" "$work/out" || fail "--help does not name --version"
[[ ! -s "$work/err" ]] || fail "--help wrote on stderr: $(cat "$work/err")"

version=$(sed -n 's/^project(korvantelix VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")
"$program" --version </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 0 && "$(cat "$work/out")" == "korvantelix $version" ]] ||
  fail "--version: status $status, printed [$(cat "$work/out")], expected [korvantelix $version]"

for args in "--frob" "-h" "menu" "--dict" "--dict=" "--dict a --dict=" "--dict a extra"; do
  # shellcheck disable=SC2086
  "$program" $args </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [[ "$status" == 2 ]] || fail "[$args]: status $status, expected 2"
  [[ ! -s "$work/out" ]] || fail "[$args]: wrote on stdout"
  grep -q "^Usage: korvantelix" "$work/err" || fail "[$args]: no usage on stderr: $(cat "$work/err")"
done

# The last of two --dict counts, as in korvantelix-cli: b is the file tried.
"$program" --dict a --dict b </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 1 && "$(head -1 "$work/err")" == "korvantelix: b: File error 2. File not found" ]] ||
  fail "[--dict a --dict b]: status $status, stderr $(cat "$work/err")"

# --- no terminal: refused before a byte is written ----------------------------------
"$program" </dev/null >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 2 ]] || fail "stdin not a terminal: status $status"
[[ ! -s "$work/out" ]] || fail "stdin not a terminal: $(wc -c <"$work/out") bytes written on stdout"
grep -q "^korvantelix: standard input is not a terminal" "$work/err" || fail "stdin not a terminal: stderr $(cat "$work/err")"

# Standard input a terminal, standard output a file, then a pipe.
for way in '>"$1"' '| cat >"$1"'; do
  term_start o "$work" bash -c "set -o pipefail; \"\$0\" 2>\"\$2\" $way" "$program" "$work/out" "$work/err"
  status=$(term_wait_exit o 10) || status=none
  term_stop o
  [[ "$status" == 2 ]] || fail "stdout $way: status $status"
  [[ ! -s "$work/out" ]] || fail "stdout $way: $(wc -c <"$work/out") bytes written"
  grep -q "^korvantelix: standard output is not a terminal" "$work/err" || fail "stdout $way: stderr $(cat "$work/err")"
done

# --- a window too small: the message says how to go on, and the quit keys leave ------
# start_small NAME COLUMNS ROWS: the program starts in a window of that size.
start_small() {
  term_start "$1" "$SOURCE_DIR/data" bash -c 'read -r; exec "$0"' "$program"
  term_resize "$1" "$2" "$3"
  term_keys "$1" Enter
}
for key in q Q Escape C-c; do
  start_small w 80 24
  if term_wait_for w "Please make this window at least 80x25 (it is 80x24), or press q to quit."; then
    term_keys w x Enter  # other keys are not taken while the screen cannot be seen
    sleep 0.2
    [[ -f "$TERM_LIB_DIR/w.status" ]] && fail "a key other than the quit keys ended the program"
    term_keys w "$key"
    status=$(term_wait_exit w 5) || status=none
    [[ "$status" == 0 ]] || fail "$key in a small window: status $status"
    [[ "$(term_alternate_on w)" == 0 ]] || fail "$key in a small window: the terminal is not restored"
  else
    fail "no size message in an 80x24 window"
  fi
  term_stop w
done

# A narrow window gets the message broken over its rows; enlarged, the program goes on.
start_small n 30 10
term_wait_for n "press q to quit." || fail "the size message is not broken to fit 30 columns"
term_screen n | grep -qF "least 80x25 (it is 30x10), or" || fail "the size message is not broken at blanks"
term_resize n 80 25
term_wait_for n "Hit any key to continue" || fail "the title screen does not come once the window is large enough"
term_stop n

# --- a LINES or COLUMNS larger than any screen: refused before curses makes its screens
# "SETTINGS|NAME=VALUE shown in the message", the number read as curses reads it.
for case in "LINES=30000 COLUMNS=30000|LINES=30000" "LINES=100000|LINES=100000" "COLUMNS=1001|COLUMNS=1001" \
  "LINES=0x7d1|LINES=0x7d1" "COLUMNS=99999999999999999999|COLUMNS=99999999999999999999"; do
  settings=${case%%|*} shown=${case#*|}
  # shellcheck disable=SC2086
  term_start l "$SOURCE_DIR/data" env $settings bash -c 'exec "$0" 2>"$1"' "$program" "$work/err"
  status=$(term_wait_exit l 10) || status=none
  [[ "$status" == 1 ]] || fail "$settings: status $status"
  expected="korvantelix: $shown is larger than any screen this program can use (at most 1000 lines and 1000 columns);"
  [[ "$(cat "$work/err")" == "$expected"* ]] || fail "$settings: stderr [$(cat "$work/err")]"
  [[ "$(term_screen l | grep -v '^$')" == "[program ended: status 1]" ]] ||
    fail "$settings: the terminal was written on: $(term_screen l | grep -v '^$' | head -3)"
  term_stop l
done
# At the bound, and what curses takes for no number, the program starts.
for settings in "LINES=1000 COLUMNS=1000" "LINES=abc" "COLUMNS=-5"; do
  # shellcheck disable=SC2086
  term_start l "$SOURCE_DIR/data" env $settings "$program"
  if term_wait_for l "Hit any key to continue"; then
    term_keys l C-c
    status=$(term_wait_exit l 10) || status=none
    [[ "$status" == 0 ]] || fail "$settings: status $status after Ctrl-C"
  else
    fail "$settings: the program did not start"
  fi
  term_stop l
done

# --- NO_COLOR: set and not empty, no colour at all ----------------------------------
# colour_codes NAME ENV...: the colour escapes on the title screen.
colour_codes() {
  local name=$1
  shift
  term_start "$name" "$SOURCE_DIR/data" env "$@" "$program"
  term_wait_for "$name" "Hit any key to continue" >/dev/null || return 1
  term_screen "$name" -e | grep -oE $'\e\\[[0-9;]*m' | grep -E '\[(3[0-7]|38;|4[0-7]|48;|9[0-7]|10[0-7])' | sort -u
  term_stop "$name"
}
[[ -n "$(colour_codes c1 NO_COLOR=)" ]] || fail "an empty NO_COLOR turns colour off (or there is none to begin with)"
codes=$(colour_codes c2 NO_COLOR=1)
[[ -z "$codes" ]] || fail "NO_COLOR=1 still sets colours: $codes"

finish_checks "ok: arguments, no terminal, small windows, LINES and COLUMNS, and NO_COLOR"

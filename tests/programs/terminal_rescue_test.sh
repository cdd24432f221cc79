#!/usr/bin/env bash
# The full-screen program gives its terminal back, modes and normal screen,
# however it is ended: a signal while it reads a slow dictionary, a deadly
# signal or a crash in the middle of a form.  A terminal that cannot place
# the cursor is refused before anything is drawn.
#   terminal_rescue_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
slow_reads="$BUILD_DIR/tests/libslow_reads.so"
require_built "$program" "$slow_reads"

# start NAME DIR [ENV...]: the program in DIR under a shell that first notes
# the terminal's modes; exec keeps the program's process id the shell's.
start() {
  local name=$1 dir=$2
  shift 2
  term_start "$name" "$dir" env "$@" bash -c 'stty -a >"$1"; exec "$0"' "$program" "$TERM_LIB_DIR/$name.modes"
}

# expect_given_back NAME LABEL STATUS: the program ended with STATUS within
# a few seconds, and the terminal is as the shell had it before.
expect_given_back() {
  local name=$1 label=$2 want=$3 status tty
  status=$(term_wait_exit "$name" 4) || { fail "$label: the program does not end"; return; }
  [[ "$status" == "$want" ]] || fail "$label: exit status $status, expected $want"
  [[ "$(term_alternate_on "$name")" == 0 ]] || fail "$label: the alternate screen is still on"
  tty=$(_term_tmux "$name" display-message -p -t "$name" '#{pane_tty}')
  [[ "$(stty -a -F "$tty")" == "$(cat "$TERM_LIB_DIR/$name.modes")" ]] ||
    fail "$label: the terminal's modes are $(stty -F "$tty") afterwards"
  if term_screen "$name" | grep -qE "Initializing|TRANSLATE LUJVO"; then
    fail "$label: the program's screen is still shown"
  fi
}

# --- a signal while the dictionary is read ends the program there and then ------------
# A dictionary under the size limit whose every read takes 50 ms: over ten
# seconds to read, unless a signal stops it.
slow_dir="$TERM_LIB_DIR/slow"
mkdir "$slow_dir" && truncate -s 15M "$slow_dir/RAFDATA.ENG" || exit 1
slow_env=(LD_PRELOAD="$slow_reads" ASAN_OPTIONS=verify_asan_link_order=0 KV_SLOW_READ_MS=50)
loads=("INT|0" "TERM|143" "HUP|129" "USR1|138")
for entry in "${loads[@]}"; do
  IFS='|' read -r signal _ <<<"$entry"
  start "load$signal" "$slow_dir" "${slow_env[@]}"
done
for entry in "${loads[@]}"; do
  IFS='|' read -r signal _ <<<"$entry"
  term_wait_for "load$signal" "Hit any key to continue" || { fail "SIG$signal: no title screen"; continue; }
  term_keys "load$signal" x
done
for entry in "${loads[@]}"; do
  IFS='|' read -r signal _ <<<"$entry"
  term_wait_for "load$signal" "Wait.  Initializing data." || { fail "SIG$signal: no load"; continue; }
done
sleep 0.5
for entry in "${loads[@]}"; do
  IFS='|' read -r signal _ <<<"$entry"
  term_signal "load$signal" "$signal"
done
for entry in "${loads[@]}"; do
  IFS='|' read -r signal status <<<"$entry"
  expect_given_back "load$signal" "SIG$signal during the load" "$status"
  term_stop "load$signal"
done

# --- a deadly signal or a crash in the middle of a form --------------------------------
forms=("USR1|138" "SEGV|139" "ALRM|142" "PIPE|141")
for entry in "${forms[@]}"; do
  IFS='|' read -r signal _ <<<"$entry"
  start "form$signal" "$SOURCE_DIR/data"
done
for entry in "${forms[@]}"; do
  IFS='|' read -r signal _ <<<"$entry"
  name="form$signal"
  term_wait_for "$name" "Hit any key to continue" || { fail "SIG$signal: no title screen"; continue; }
  term_keys "$name" x
  term_wait_for "$name" "Enter your choice:" || { fail "SIG$signal: no menu"; continue; }
  term_keys "$name" 4
  term_wait_for "$name" "TRANSLATE LUJVO TO ENGLISH KEYWORDS" || { fail "SIG$signal: no form"; continue; }
  term_keys "$name" -l "klem"
  term_wait_for "$name" "klem" || { fail "SIG$signal: the form does not show the typing"; continue; }
  term_signal "$name" "$signal"
done
for entry in "${forms[@]}"; do
  IFS='|' read -r signal status <<<"$entry"
  expect_given_back "form$signal" "SIG$signal mid-form" "$status"
  term_stop "form$signal"
done

# --- a terminal that cannot place the cursor is refused like an unknown one ------------
for term in dumb kv-no-such-terminal; do
  term_start "t$term" "$SOURCE_DIR/data" env TERM="$term" "$program"
  status=$(term_wait_exit "t$term" 5) || { fail "TERM=$term: the program does not end"; continue; }
  [[ "$status" == 1 ]] || fail "TERM=$term: exit status $status, expected 1"
  first=$(term_screen "t$term" | head -1)
  [[ "$first" == "korvantelix needs a terminal; cannot use TERM=$term" ]] ||
    fail "TERM=$term: the first row reads '$first'"
  term_stop "t$term"
done

finish_checks "ok: the terminal is given back on signals during the load and mid-form; TERM=dumb is refused"

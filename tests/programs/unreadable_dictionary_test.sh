#!/usr/bin/env bash
# A RAFDATA.ENG that cannot be a dictionary (a FIFO with no writer, a
# terminal, an endless device, a directory, a huge sparse file) or a current
# directory that has been removed: both programs end at once with a file
# error, never a wait; the full-screen one with status 1 and its terminal
# given back, the command-line one with status 2.  An open or read cut short
# by a signal is made again, never taken for a file error.
#   unreadable_dictionary_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

require_built "$BUILD_DIR/korvantelix" "$BUILD_DIR/korvantelix-cli"

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_unreadable.XXXXXX") || exit 1
trap 'term_cleanup; rm -rf "$work"' EXIT
# Copies away from the build tree, whose data/ would stand in for a current
# directory without a dictionary.
mkdir "$work/bin" && cp "$BUILD_DIR/korvantelix" "$BUILD_DIR/korvantelix-cli" "$work/bin/" || exit 1
program="$work/bin/korvantelix"
cli="$work/bin/korvantelix-cli"

denied="File error 5. File access denied - invalid i/o mode"
no_path="File error 3. Path not found"

# One folder per case, its RAFDATA.ENG made by the given command.
cases=(
  "fifo|mkfifo RAFDATA.ENG|$denied"
  "tty|ln -s /dev/tty RAFDATA.ENG|$denied"
  "zero|ln -s /dev/zero RAFDATA.ENG|$denied"
  "folder|mkdir RAFDATA.ENG|$denied"
  "huge|truncate -s 1T RAFDATA.ENG|$denied"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name make _ <<<"$entry"
  mkdir "$work/$name" && (cd "$work/$name" && eval "$make") || { echo "FAIL: cannot make the $name case"; exit 1; }
done

# --- the full-screen program: every case side by side, each in its own terminal ---
for entry in "${cases[@]}"; do
  IFS='|' read -r name _ _ <<<"$entry"
  term_start "$name" "$work/$name" "$program"
done
# The current directory goes away while the title screen waits for its key.
mkdir "$work/gone"
term_start gone "$work/gone" "$program"
for entry in "${cases[@]}" "gone||$no_path"; do
  IFS='|' read -r name _ message <<<"$entry"
  term_wait_for "$name" "Hit any key to continue" || { fail "$name: no title screen"; continue; }
  [[ "$name" == gone ]] && rmdir "$work/gone"
  term_keys "$name" x
done
for entry in "${cases[@]}" "gone||$no_path"; do
  IFS='|' read -r name _ message <<<"$entry"
  term_wait_for "$name" "$message" 5 || { fail "$name: '$message' not shown"; continue; }
  status=$(term_wait_exit "$name" 10) || { fail "$name: the program does not end"; continue; }
  [[ "$status" == 1 ]] || fail "$name: exit status $status, expected 1"
  [[ "$(term_alternate_on "$name")" == 0 ]] || fail "$name: the terminal is still on the program's screen"
  term_screen "$name" | grep -qF "$message" || fail "$name: the message is gone once the program has ended"
  term_stop "$name"
done

# --- the command-line program: the same files, and no wait either ----------------
for entry in "${cases[@]}"; do
  IFS='|' read -r name _ message <<<"$entry"
  (cd "$work/$name" && timeout 10 "$cli" split klemau </dev/null >"$work/out" 2>"$work/err")
  status=$?
  [[ "$status" == 2 ]] || fail "cli, $name: exit status $status, expected 2"
  grep -qF "RAFDATA.ENG: $message" "$work/err" || fail "cli, $name: stderr is '$(cat "$work/err")'"
  [[ ! -s "$work/out" ]] || fail "cli, $name: wrote '$(cat "$work/out")'"
done
timeout 10 "$cli" --dict /dev/zero split klemau >"$work/out" 2>"$work/err"
status=$?
[[ "$status" == 2 ]] || fail "cli --dict /dev/zero: exit status $status, expected 2"
grep -qF "/dev/zero: $denied" "$work/err" || fail "cli --dict /dev/zero: stderr is '$(cat "$work/err")'"

mkdir "$work/gone"
(cd "$work/gone" && rmdir "$work/gone" && timeout 10 "$cli" split klemau >"$work/out" 2>"$work/err")
status=$?
[[ "$status" == 2 ]] || fail "cli, removed current directory: exit status $status, expected 2"
grep -qF "$no_path" "$work/err" || fail "cli, removed current directory: stderr is '$(cat "$work/err")'"

# --- every other open and read interrupted: the dictionary is still read ----------------
interrupted=(env LD_PRELOAD="$BUILD_DIR/tests/libslow_reads.so" ASAN_OPTIONS=verify_asan_link_order=0
  KV_INTERRUPT_CALLS=1)
(cd "$SOURCE_DIR/data" && "${interrupted[@]}" "$cli" split klemau >"$work/out" 2>"$work/err")
status=$?
[[ "$status" == 0 ]] || fail "cli, interrupted calls: exit status $status, stderr '$(cat "$work/err")'"
[[ "$(cat "$work/out")" == $'klemau\tkle mau\tCLASS + MORE\tklesi + zmadu' ]] || fail "cli, interrupted calls: wrote '$(cat "$work/out")'"
term_start eintr "$SOURCE_DIR/data" "${interrupted[@]}" "$program"
if term_wait_for eintr "Hit any key to continue"; then
  term_keys eintr x
  term_wait_for eintr "Enter your choice:" || fail "interrupted calls: no menu after the load"
  term_keys eintr q
  [[ "$(term_wait_exit eintr 5)" == 0 ]] || fail "interrupted calls: q does not end the program with status 0"
else
  fail "interrupted calls: no title screen"
fi
term_stop eintr

finish_checks "ok: FIFO, terminal, device, folder, huge file and a removed directory end with a file error in both programs; interrupted calls are made again"

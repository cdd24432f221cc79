#!/usr/bin/env bash
# The full-screen program stopped and continued from a shell with job
# control, by each signal that stops a process.  While it is stopped the
# shell does what an interactive one does: it gives the terminal its own
# modes (echo, line editing) and writes on the screen.  After fg the
# program must have its own modes and its whole screen back: the keys typed
# then reach it at once, unechoed.
#   terminal_stop_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
require_built "$program"

# The shell: the program as a job of its own, its pid in $1; after each stop
# the terminal's modes as the shell wants them, a line on the screen, a line
# in the log $2, and fg.  SIGTTIN and SIGTTOU may come ignored from whoever
# started the tests; a shell's job has them as they are by default.
shell='set -m
env --default-signal=TTIN,TTOU "$0" & echo $! >"$1"
fg >/dev/null
while [[ -n $(jobs -s) ]]; do
  stty sane
  printf "\n[1]+  Stopped                 korvantelix\n\$ fg\n"
  echo stopped >>"$2"
  fg >/dev/null
done'
log="$TERM_LIB_DIR/stops"
: >"$log"
term_start s "$SOURCE_DIR/data" bash -c "$shell" "$program" "$TERM_LIB_DIR/program.pid" "$log"
term_wait_for s "Hit any key to continue" || exit 1
term_keys s Enter
term_wait_for s "Enter your choice:" || exit 1
term_keys s 3
term_wait_for s "Enter English keywords." || exit 1
sleep 0.2
whole=$(term_screen s)
pid=$(cat "$TERM_LIB_DIR/program.pid")
tty=$(_term_tmux s display-message -p -t s '#{pane_tty}')

# expect_modes LABEL: the terminal leaves echo and line editing off, as the
# program set them.
expect_modes() {
  local tries=100 modes
  while ((tries-- > 0)); do
    modes=$(stty -F "$tty")
    [[ "$modes" == *-icanon* && "$modes" == *-echo\ * ]] && return 0
    sleep 0.05
  done
  fail "$1: the terminal's modes are $modes"
}

# expect_whole LABEL: the screen as it was before the stop.
expect_whole() {
  local tries=100 now
  while ((tries-- > 0)); do
    now=$(term_screen s)
    [[ "$now" == "$whole" ]] && return 0
    sleep 0.05
  done
  fail "$1: the screen was not drawn again"
  diff <(echo "$whole") <(echo "$now") | sed 's/^/| /'
}

stops=0
for signal in STOP TTIN TTOU; do
  kill -s "$signal" "$pid"
  stops=$((stops + 1))
  tries=100
  while (($(wc -l <"$log") < stops && tries-- > 0)); do sleep 0.05; done
  if (($(wc -l <"$log") < stops)); then
    fail "SIG$signal did not stop the program"
    break
  fi
  expect_whole "SIG$signal"
  expect_modes "SIG$signal"
done

# Keys typed now reach the program one by one: Insert turns on its
# indicator, and nothing is echoed at the cursor.
term_keys s -l "ab"
term_keys s IC
term_expect_row s 2 "ab                   +                      +                      +"
term_expect_row s 24 "$(printf '%59s' '')INS"
term_keys s Enter
term_wait_for s "Hit any key to continue" || fail "Enter does not end the keyword panes"
term_keys s '*'
term_wait_for s "Enter your choice:" || fail "* does not lead back to the menu"
term_keys s q
status=$(term_wait_exit s 10) || status=none
[[ "$status" == 0 ]] || fail "q: status $status"

finish_checks "ok: after SIGSTOP, SIGTTIN or SIGTTOU and fg the program has its modes and its screen"

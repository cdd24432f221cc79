# Driving a full-screen program in a real terminal: a detached tmux session
# per program, each on its own server socket so that tests running side by
# side never see each other.  Source it from a test script:
#
#   source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
#   term_require_tmux
#   term_start s "$SOURCE_DIR/data" "$BUILD_DIR/korvantelix"
#   term_wait_for s "Wait." || exit 1
#   term_keys s Enter
#   term_keys s -l 'text'
#   term_screen s
#   status=$(term_wait_exit s 10) || exit 1
#   term_stop s
#
# The window is 80x25 with no status line, TERM=xterm-256color, a UTF-8
# locale.  When the program ends its pane stays, showing what the user would
# see afterwards (the normal screen, then a line "[program ended: status N]"),
# so a test can check that the terminal was restored; the pane lives on
# until term_stop or the end of the script.  Works with no
# terminal and no stdin of its own (CI).
#
# Everything the library makes lives in one temporary folder, removed with
# its tmux servers on exit.  A script that sets its own EXIT trap must call
# term_cleanup from it.

TERM_LIB_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kvterm.XXXXXX") || exit 1
TERM_LIB_SESSIONS=()
# tmux reads the locale to decide whether it may pass UTF-8 through.
TERM_LIB_LOCALE=C.UTF-8

term_cleanup() {
  local name
  for name in "${TERM_LIB_SESSIONS[@]}"; do
    tmux -S "$TERM_LIB_DIR/$name.sock" kill-server >/dev/null 2>&1
  done
  TERM_LIB_SESSIONS=()
  [[ -n "$TERM_LIB_DIR" && -d "$TERM_LIB_DIR" ]] && rm -rf "$TERM_LIB_DIR"
}
trap term_cleanup EXIT

# tmux for this session's own server.
_term_tmux() {
  local name=$1
  shift
  env -u TMUX LC_ALL=$TERM_LIB_LOCALE tmux -u -S "$TERM_LIB_DIR/$name.sock" "$@"
}

# Makes sure tmux is there, installing it when we may; otherwise skips the
# test (exit 77).
term_require_tmux() {
  command -v tmux >/dev/null 2>&1 && return 0
  local -a apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true >/dev/null 2>&1; then
      apt=(sudo -n env DEBIAN_FRONTEND=noninteractive apt-get)
    else
      echo "skipped: tmux is not installed and this user cannot install it (apt-get install tmux)"
      exit 77
    fi
  fi
  echo "tmux is missing; installing it with apt-get" >&2
  if ! "${apt[@]}" install -y tmux >&2; then
    "${apt[@]}" update >&2 && "${apt[@]}" install -y tmux >&2
  fi
  if ! command -v tmux >/dev/null 2>&1; then
    echo "skipped: tmux is not installed and apt-get could not install it"
    exit 77
  fi
}

# term_start NAME DIR CMD [ARGS...]: CMD runs in DIR, so give its path in
# full (or relative to DIR).
term_start() {
  local name=$1 dir=$2
  shift 2
  if [[ $# -eq 0 ]]; then
    echo "term_start: no command given" >&2
    return 1
  fi
  local conf="$TERM_LIB_DIR/$name.conf"
  cat >"$conf" <<'EOF'
set -g status off
set -g remain-on-exit on
set -g default-terminal xterm-256color
set -g escape-time 0
set -g history-limit 0
set -g default-size 80x25
EOF
  rm -f "$TERM_LIB_DIR/$name.status" "$TERM_LIB_DIR/$name.pid"
  TERM_LIB_SESSIONS+=("$name")
  # The inner shell records its pid and becomes the program, so signals go
  # to the program alone; the outer one waits for it and keeps its status.
  local runner='
    status_file=$1 pid_file=$2 dir=$3
    shift 3
    cd "$dir" || { echo 126 >"$status_file.tmp"; mv "$status_file.tmp" "$status_file"; exit; }
    bash -c '\''echo $$ >"$0"; exec "$@"'\'' "$pid_file" "$@"
    status=$?
    echo "$status" >"$status_file.tmp"
    mv "$status_file.tmp" "$status_file"
    printf "[program ended: status %s]\n" "$status"
    # The pane stays alive so that the screen stays as the program left it.
    exec sleep 2147483647
  '
  _term_tmux "$name" -f "$conf" new-session -d -s "$name" -x 80 -y 25 \
    env TERM=xterm-256color LANG=$TERM_LIB_LOCALE LC_ALL=$TERM_LIB_LOCALE \
    bash -c "$runner" runner "$TERM_LIB_DIR/$name.status" "$TERM_LIB_DIR/$name.pid" "$dir" "$@"
}

# term_keys NAME KEYS...   (tmux send-keys: names like Enter, Up, F1, M-h,
# BTab, or -l 'literal text')
term_keys() {
  local name=$1
  shift
  _term_tmux "$name" send-keys -t "$name" "$@"
}

# term_screen NAME [capture-pane options]: the 25 rows as the user sees them.
term_screen() {
  local name=$1
  shift
  _term_tmux "$name" capture-pane -p -t "$name" "$@"
}

# The screen follows the keys a moment later, so these checks wait a little
# for their answer before they fail (through fail, of lib/checks.sh).
# term_expect_row NAME ROW TEXT: the row reads TEXT (capture-pane drops trailing blanks).
term_expect_row() {
  local name=$1 row=$2 want=$3 tries=100 got
  while ((tries-- > 0)); do
    got=$(term_screen "$name" | sed -n "${row}p")
    [[ "$got" == "$want" ]] && return 0
    sleep 0.05
  done
  fail "$name: row $row is '$got', expected '$want'"
  term_screen "$name" | sed 's/^/| /'
}

# term_expect_row_matches NAME ROW REGEX
term_expect_row_matches() {
  local name=$1 row=$2 regex=$3 tries=100 got
  while ((tries-- > 0)); do
    got=$(term_screen "$name" | sed -n "${row}p")
    [[ "$got" =~ $regex ]] && return 0
    sleep 0.05
  done
  fail "$name: row $row is '$got', which does not match '$regex'"
  term_screen "$name" | sed 's/^/| /'
}

# term_wait_for NAME TEXT [SECONDS]: polls until the screen shows TEXT.
term_wait_for() {
  local name=$1 text=$2 seconds=${3:-10}
  local tries=$((seconds * 20))
  local screen
  while ((tries-- > 0)); do
    if ! screen=$(term_screen "$name" 2>/dev/null); then
      echo "term_wait_for: the terminal '$name' is gone" >&2
      return 1
    fi
    if grep -qF -- "$text" <<<"$screen"; then
      return 0
    fi
    sleep 0.05
  done
  echo "term_wait_for: '$text' did not appear within ${seconds}s; the screen:" >&2
  term_screen "$name" | sed 's/^/| /' >&2
  return 1
}

# term_wait_exit NAME [SECONDS]: waits until the program has ended and
# echoes its exit status.
term_wait_exit() {
  local name=$1 seconds=${2:-10}
  local tries=$((seconds * 20))
  while ((tries-- > 0)); do
    if [[ -f "$TERM_LIB_DIR/$name.status" ]]; then
      # Let the screen settle: the runner's line comes after the program's output.
      term_wait_for "$name" "[program ended: status" 5 >/dev/null 2>&1
      cat "$TERM_LIB_DIR/$name.status"
      return 0
    fi
    sleep 0.05
  done
  echo "term_wait_exit: the program did not end within ${seconds}s; the screen:" >&2
  term_screen "$name" | sed 's/^/| /' >&2
  return 1
}

# term_pid NAME: the program's process id (once it has started).
term_pid() {
  local name=$1 tries=100
  while ((tries-- > 0)); do
    if [[ -s "$TERM_LIB_DIR/$name.pid" ]]; then
      cat "$TERM_LIB_DIR/$name.pid"
      return 0
    fi
    sleep 0.05
  done
  echo "term_pid: the program of '$name' did not start" >&2
  return 1
}

# term_signal NAME SIGNAL: sends SIGNAL (TERM, INT, HUP, ...) to the program.
term_signal() {
  local name=$1 signal=$2 pid
  pid=$(term_pid "$name") || return 1
  kill -s "$signal" "$pid"
}

# term_resize NAME COLUMNS ROWS
term_resize() {
  local name=$1 columns=$2 rows=$3
  _term_tmux "$name" resize-window -t "$name" -x "$columns" -y "$rows"
}

# term_alternate_on NAME: echoes 1 while the pane shows the alternate
# screen, 0 once the normal screen is back.
term_alternate_on() {
  local name=$1
  _term_tmux "$name" display-message -p -t "$name" '#{alternate_on}'
}

# term_stop NAME: ends the session and its server.
term_stop() {
  local name=$1
  _term_tmux "$name" kill-server >/dev/null 2>&1
  local -a kept=()
  local other
  for other in "${TERM_LIB_SESSIONS[@]}"; do
    [[ "$other" != "$name" ]] && kept+=("$other")
  done
  TERM_LIB_SESSIONS=("${kept[@]}")
  return 0
}

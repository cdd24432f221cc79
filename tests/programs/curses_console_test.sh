# The real terminal console in a real terminal: glyphs, colour, keys, the
# bell, resizing, and the terminal given back on every way out.
# Called as: bash curses_console_test.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

PROBE="$BUILD_DIR/tests/curses_probe"
require_built "$PROBE"


# expect_key NAME LOGLINE: waits for the probe's log line of the key.
count=0
expect_key() {
  local label=$1 pair=$2
  count=$((count + 1))
  term_wait_for p "key #$count: $pair" 5 || fail "$label should give $pair"
}

expect_restored() {
  local name=$1 label=$2
  [[ $(term_alternate_on "$name") == 0 ]] || fail "$label: the alternate screen is still on"
  if term_screen "$name" | grep -qF "Glyphs:"; then
    fail "$label: the program's screen is still shown"
  fi
  term_screen "$name" | head -1 | grep -qF "[program ended: status 0]" ||
    fail "$label: the normal screen is not back where it was"
}

# --- glyphs and colour --------------------------------------------------------
term_start p "$BUILD_DIR" "$PROBE"
term_wait_for p "Keys: 0" || { term_stop p; exit 1; }
first=$(term_screen p | head -1)
[[ "$first" == "Glyphs: ☺ ☻ ♫ é ╔═╗║╚═╝ ┌─┐│└─┘ ░▒▓█" ]] || fail "glyph row reads '$first'"
[[ $(term_alternate_on p) == 1 ]] || fail "the probe does not use the alternate screen"

# Colour 3 is cyan (ANSI 36) on the terminal's own background (no 4x code).
cyan=$(term_screen p -e | sed -n 2p)
[[ "$cyan" == *$'\e[36mCyan text'* ]] || fail "colour 3 is not cyan: $(printf %q "$cyan")"
[[ "$cyan" != *$'\e[40m'* && "$cyan" != *$'\e[4'[0-7]m* ]] || fail "cyan text has a background set: $(printf %q "$cyan")"

# The terminal cursor stands where the model's is: after "> " on row 4.
[[ $(_term_tmux p display-message -p -t p '#{cursor_x},#{cursor_y}') == "2,3" ]] ||
  fail "cursor at $(_term_tmux p display-message -p -t p '#{cursor_x},#{cursor_y}'), not column 3 row 4"

# --- keys -----------------------------------------------------------------------
keys=(
  "Up|Up|00 48"
  "Down|Down|00 50"
  "Left|Left|00 4B"
  "Right|Right|00 4D"
  "Home|Home|00 47"
  "End|End|00 4F"
  "PgUp|PPage|00 49"
  "PgDn|NPage|00 51"
  "Ins|IC|00 52"
  "Del|DC|00 53"
  "F1|F1|00 3B"
  "F10|F10|00 44"
  "F12|F12|00 86"
  "Shift-Tab|BTab|00 0F"
  "Ctrl-Left|C-Left|00 73"
  "Ctrl-Right|C-Right|00 74"
  "Ctrl-End|C-End|00 75"
  "Ctrl-PgDn|C-NPage|00 76"
  "Ctrl-PgUp|C-PPage|00 84"
  "Alt-H|M-h|00 23"
  "Alt-Q|M-q|00 10"
  "Backspace (DEL byte)|BSpace|08 00"
  "Backspace (Ctrl-H)|C-h|08 00"
  "Enter|Enter|0D 00"
  "Tab|Tab|09 00"
  "Escape alone|Escape|1B 00"
  "Ctrl-S (no flow control)|C-s|13 00"
  "Ctrl-Q (no flow control)|C-q|11 00"
)
for entry in "${keys[@]}"; do
  IFS='|' read -r label key pair <<<"$entry"
  term_keys p "$key"
  expect_key "$label" "$pair"
done
term_keys p -l 'é'
expect_key "é" "82 00"
term_keys p -l 'ñ'
expect_key "ñ" "A4 00"

# A character code page 437 lacks is refused with the bell and gives no key.
bells_before=$(term_screen p | sed -n 3p | sed 's/.*bells: \([0-9]*\).*/\1/')
term_keys p -l '€'
term_keys p -l 'x'
expect_key "x after the refused €" "78 00"
bells_after=$(term_screen p | sed -n 3p | sed 's/.*bells: \([0-9]*\).*/\1/')
[[ "$bells_after" == $((bells_before + 1)) ]] || fail "€ should ring the bell once (bells $bells_before -> $bells_after)"
[[ $(_term_tmux p display-message -p -t p '#{window_bell_flag}') == 1 ]] || fail "the terminal heard no bell"

# --- resize -----------------------------------------------------------------------
term_resize p 60 20
term_wait_for p "at least 80x25" 5 || fail "a 60x20 window does not ask for a larger one"
term_resize p 80 25
term_wait_for p "Glyphs: ☺" 5 || fail "the screen is not redrawn at 80x25"
if term_screen p | grep -qF "at least 80x25"; then fail "the size message stays after the resize"; fi
term_keys p y
expect_key "y after the resize" "79 00"
# A larger window shows the screen in its top-left corner and nothing else.
term_resize p 100 30
term_keys p z  # read after the resize, so its line shows the screen redrawn
expect_key "z at 100x30" "7A 00"
[[ $(term_screen p | head -1) == "Glyphs: ☺ ☻ ♫ é ╔═╗║╚═╝ ┌─┐│└─┘ ░▒▓█" ]] || fail "100x30: the glyph row moved"
[[ -z $(term_screen p | sed -n '26,30p' | tr -d ' ') ]] || fail "100x30: something below row 25"
[[ -z $(term_screen p | cut -c81- | tr -d ' \n') ]] || fail "100x30: something right of column 80"
term_resize p 80 25

# --- q ends it, the terminal is restored ----------------------------------------------
term_keys p q
status=$(term_wait_exit p 5) || { fail "q does not end the probe"; status=none; }
[[ "$status" == 0 ]] || fail "q: exit status $status"
expect_restored p "q"
term_stop p

# --- the terminal's own modes come back (flow control, echo, line editing) --------
modes='stty -a | tr " " "\n" | grep -Ex -- "-?(ixon|icanon|echo)" | sort | tr "\n" " "; echo'
term_start m "$BUILD_DIR" bash -c "$modes; \"\$0\"; $modes" "$PROBE"
if term_wait_for m "Keys: 0"; then
  term_keys m q
  term_wait_exit m 5 >/dev/null || fail "q does not end the probe started from a shell"
  before=$(term_screen m | sed -n 1p)
  after=$(term_screen m | sed -n 2p)
  [[ "$before" == "echo icanon ixon" ]] || fail "the test terminal starts with modes '$before'"
  [[ "$after" == "$before" ]] || fail "the terminal's modes are '$after' afterwards, were '$before'"
else
  fail "the probe did not start from a shell"
fi
term_stop m

# --- SIGINT and SIGQUIT, and Ctrl-C and Ctrl-\ typed at the keyboard, end it cleanly ----
# ends_cleanly LABEL COMMAND...: COMMAND ends a freshly started probe in session e.
ends_cleanly() {
  local label=$1 status
  shift
  term_start e "$BUILD_DIR" "$PROBE"
  if term_wait_for e "Keys: 0"; then
    "$@"
    status=$(term_wait_exit e 5) || { fail "$label does not end the probe"; status=none; }
    [[ "$status" == 0 ]] || fail "$label: exit status $status"
    expect_restored e "$label"
  else
    fail "the probe did not start for $label"
  fi
  term_stop e
}
for signal in INT QUIT; do ends_cleanly "SIG$signal" term_signal e "$signal"; done
for key in 'C-c' 'C-\'; do ends_cleanly "$key" term_keys e "$key"; done

# --- any other signal that ends a process, a crash among them, gives the terminal back
# first and then ends the probe as that signal does: its status tells which it was.
# Each probe runs in its own terminal, all at once; its shell notes the terminal's modes first.
deadly=(TERM HUP USR1 USR2 ALRM PIPE SEGV ABRT BUS FPE ILL RTMIN+3)
for signal in "${deadly[@]}"; do
  term_start "d$signal" "$BUILD_DIR" bash -c 'stty -a >"$1"; exec "$0"' "$PROBE" "$TERM_LIB_DIR/d$signal.modes"
done
for signal in "${deadly[@]}"; do
  term_wait_for "d$signal" "Keys: 0" || { fail "the probe did not start for SIG$signal"; continue; }
  term_signal "d$signal" "$signal"
done
for signal in "${deadly[@]}"; do
  name="d$signal"
  status=$(term_wait_exit "$name" 5) || { fail "SIG$signal does not end the probe"; continue; }
  [[ "$status" == $((128 + $(kill -l "$signal"))) ]] || fail "SIG$signal: exit status $status"
  [[ $(term_alternate_on "$name") == 0 ]] || fail "SIG$signal: the alternate screen is still on"
  if term_screen "$name" | grep -qF "Glyphs:"; then fail "SIG$signal: the program's screen is still shown"; fi
  tty=$(_term_tmux "$name" display-message -p -t "$name" '#{pane_tty}')
  [[ "$(stty -a -F "$tty")" == "$(cat "$TERM_LIB_DIR/$name.modes")" ]] ||
    fail "SIG$signal: the terminal's modes are $(stty -F "$tty") afterwards"
  term_stop "$name"
done

# A hang-up ignored by whoever started the probe (nohup) stays ignored.
term_start h "$BUILD_DIR" bash -c 'trap "" HUP; exec "$0"' "$PROBE"
if term_wait_for h "Keys: 0"; then
  term_signal h HUP
  term_keys h x
  term_wait_for h "key #1: 78 00" 5 || fail "an ignored SIGHUP ended the probe"
  term_keys h q
  term_wait_exit h 5 >/dev/null || fail "q does not end the probe after an ignored SIGHUP"
else
  fail "the probe did not start with SIGHUP ignored"
fi
term_stop h

# --- a C locale still shows the glyphs (the console falls back to C.UTF-8) ---------
term_start c "$BUILD_DIR" env LC_ALL=C LANG=C "$PROBE"
if term_wait_for c "Keys: 0"; then
  first=$(term_screen c | head -1)
  [[ "$first" == "Glyphs: ☺ ☻ ♫ é ╔═╗║╚═╝ ┌─┐│└─┘ ░▒▓█" ]] || fail "under LC_ALL=C the glyph row reads '$first'"
  term_keys c q
  status=$(term_wait_exit c 5) || status=none
  [[ "$status" == 0 ]] || fail "LC_ALL=C: exit status $status"
else
  fail "the probe did not start under LC_ALL=C"
fi
term_stop c

# --- no keyboard at all: refused before the terminal is touched ---------
term_start n "$BUILD_DIR" bash -c 'exec "$0" </dev/null' "$PROBE"
status=$(term_wait_exit n 5) || { fail "the probe does not end when its input is not a terminal"; status=none; }
[[ "$status" == 2 ]] || fail "input not a terminal: exit status $status"
[[ $(term_alternate_on n) == 0 ]] || fail "input at an end: the alternate screen is still on"
term_stop n

finish_checks "all terminal checks passed"

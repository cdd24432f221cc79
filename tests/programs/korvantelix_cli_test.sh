#!/usr/bin/env bash
# korvantelix-cli run as a process on the real dictionary: known splits and
# lujvo, the program's messages, standard input in bulk, usage errors and a
# dictionary that is not there.
#   korvantelix_cli_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
require_built "$cli"
dict="$SOURCE_DIR/data/RAFDATA.ENG"
[[ -f "$dict" ]] || { echo "FAIL: $dict is missing"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_cli.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

tab=$'\t'

# --- split: accepted and rejected words, worked out by hand from the rules ---
(cd "$SOURCE_DIR/data" && "$cli" split brivla gerzda baurtavla bautavla lojban) >"$work/out" 2>"$work/err"
expect_eq "split status with a rejected word" "$?" 1
expect_eq "split output" "$(cat "$work/out")" "brivla${tab}bri vla${tab}PREDICATE + WORD${tab}bridi + valsi
gerzda${tab}ger zda${tab}DOG + NEST${tab}gerku + zdani
baurtavla${tab}bau tavla${tab}LANGUAGE + TALK${tab}bangu + tavla
bautavla${tab}error${tab}Invalid form for lujvo
lojban${tab}loj ban${tab}LOGIC + LANGUAGE${tab}logji + bangu
lojban${tab}note${tab}\"lojban\" is a name (cmevla) made of rafsi, not a lujvo"
expect_eq "split writes nothing on stderr" "$(cat "$work/err")" ""

"$cli" --dict "$dict" split tavlybangu >"$work/out"
expect_eq "split status when all are accepted" "$?" 0
expect_eq "split with --dict" "$(cat "$work/out")" "tavlybangu${tab}tavl bangu${tab}TALK + LANGUAGE${tab}tavla + bangu"

# --- make: gerku + zdani give six lujvo (see real_dictionary_test.cpp) ---
"$cli" --dict "$dict" make dog nest >"$work/out"
expect_eq "make status" "$?" 0
expect_eq "make output" "$(cat "$work/out")" "# 6
gerzda${tab}26622
ge'uzda${tab}26133
gerzdani${tab}24583
gerkyzda${tab}24492
ge'urzdani${tab}22994
gerkyzdani${tab}22453"

"$cli" --dict "$dict" make DOG TALK LANGUAGE NEST >"$work/out"
expect_eq "make of four: count" "$(head -1 "$work/out")" "# 54"
expect_eq "make of four: 32 kept" "$(($(wc -l <"$work/out") - 1))" 32
expect_eq "make of four: best" "$(sed -n 2p "$work/out")" "gertavbauzda${tab}20755"

"$cli" --dict "$dict" make dog >"$work/out"
expect_eq "make of one: status" "$?" 1
expect_eq "make of one" "$(cat "$work/out")" "# error${tab}A lujvo must be made of more than one gismu"
"$cli" --dict "$dict" make dog catt >"$work/out"
expect_eq "make with a missing keyword: status" "$?" 1
expect_eq "make with a missing keyword" "$(cat "$work/out")" "# error${tab}Cannot find \"CATT\" in the dictionary"
"$cli" --dict "$dict" make a b c d e f g >"$work/out"
expect_eq "make of seven: status" "$?" 1
expect_eq "make of seven" "$(cat "$work/out")" "# error${tab}Cannot find \"A\" in the dictionary"

# --- standard input: thousands of lines through one process ---
for i in $(seq 1 1000); do printf 'brivla\ngerzda  \r\nbautavla\n'; done >"$work/words"
"$cli" --dict "$dict" split <"$work/words" >"$work/out"
expect_eq "split from stdin: status" "$?" 1
expect_eq "split from stdin: one line per word" "$(wc -l <"$work/out")" 3000
expect_eq "split from stdin: accepted" "$(grep -c "^brivla${tab}bri vla${tab}PREDICATE + WORD${tab}bridi + valsi\$" "$work/out")" 1000
expect_eq "split from stdin: trailing blanks and CR" "$(grep -c "^gerzda${tab}ger zda${tab}DOG + NEST${tab}gerku + zdani\$" "$work/out")" 1000
expect_eq "split from stdin: rejected" "$(grep -c "^bautavla${tab}error${tab}Invalid form for lujvo\$" "$work/out")" 1000

printf 'brivla\n\n  \t\r\nGERZDA\n' | "$cli" --dict "$dict" split >"$work/out"
expect_eq "blank lines are skipped: status" "$?" 0
expect_eq "blank lines are skipped" "$(cut -f1 "$work/out")" "brivla
GERZDA"

printf ' dog +nest \nDOG\n\ncat + dog + gorrrr\n' | "$cli" --dict "$dict" make >"$work/out"
expect_eq "make from stdin: status" "$?" 1
# Each # line ends with its tanru after a TAB; before it, the count or the
# message stands as it did without it.
expect_eq "make from stdin" "$(grep '^#' "$work/out")" "# 6${tab}dog + nest
# error${tab}A lujvo must be made of more than one gismu${tab}DOG
# error${tab}Cannot find \"GORRRR\" in the dictionary${tab}cat + dog + gorrrr"
expect_eq "make from stdin: the first field" "$(grep '^#' "$work/out" | cut -f1)" "# 6
# error
# error"
expect_eq "make from stdin: first block" "$(sed -n 2p "$work/out")" "gerzda${tab}26622"

for i in $(seq 1 1000); do echo "dog+nest"; done | "$cli" --dict "$dict" make >"$work/out"
expect_eq "make from stdin in bulk" "$(cut -f1 "$work/out" | grep -c '^# 6$')" 1000
expect_eq "make from stdin in bulk: each tanru named" "$(grep -c "^# 6${tab}dog + nest\$" "$work/out")" 1000

# --- the dictionary cannot be read ---
"$cli" --dict "$work/none.eng" split brivla >"$work/out" 2>"$work/err"
expect_eq "missing dictionary: status" "$?" 2
expect_eq "missing dictionary: nothing on stdout" "$(cat "$work/out")" ""
checks=$((checks + 1))
grep -q "File error 2. File not found" "$work/err" || fail "missing dictionary: stderr was [$(cat "$work/err")]"
# A copy away from the build tree finds no dictionary anywhere.
mkdir -p "$work/bin" && cp "$cli" "$work/bin/"
(cd "$work" && "$work/bin/korvantelix-cli" split brivla) >"$work/out" 2>"$work/err"
expect_eq "no RAFDATA.ENG anywhere: status" "$?" 2
checks=$((checks + 1))
grep -q "RAFDATA.ENG: File error 2. File not found" "$work/err" || fail "default dictionary: stderr was [$(cat "$work/err")]"

# --- taking turns: each answer comes out before the next word goes in ---
coproc turns { cd "$SOURCE_DIR/data" && exec "$cli" split; }
turns_pid=$turns_PID  # bash forgets the name once the process has ended
for word in gerzda tavlybangu; do
  printf '%s\n' "$word" >&"${turns[1]}"
  answer=""
  read -r -t 10 answer <&"${turns[0]}"
  expect_eq "the answer to $word before the next word" "${answer%%"$tab"*}" "$word"
done
eval "exec ${turns[1]}>&-"
wait "$turns_pid"
expect_eq "taking turns: status" "$?" 0

# --- usage ---
for args in "" "frob" "--dict" "--frob split" "--dict="; do
  # shellcheck disable=SC2086
  "$cli" $args >"$work/out" 2>"$work/err" </dev/null
  expect_eq "usage error [$args]: status" "$?" 2
  checks=$((checks + 1))
  grep -q "^Usage: korvantelix-cli" "$work/err" || fail "usage error [$args]: no usage on stderr"
done
"$cli" --help >"$work/out"
expect_eq "--help status" "$?" 0
checks=$((checks + 1))
grep -q "^Usage: korvantelix-cli" "$work/out" || fail "--help prints no usage"
version=$("$cli" --version)
expect_eq "--version status" "$?" 0
checks=$((checks + 1))
[[ "$version" =~ ^korvantelix-cli\ [0-9]+\.[0-9]+ ]] || fail "--version printed [$version]"

finish_counted

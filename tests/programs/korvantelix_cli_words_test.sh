#!/usr/bin/env bash
# korvantelix-cli taking lojban: gismu and cmavo wherever keywords go, the
# rules for a line of standard input, the limits on a word's length, the
# score terms of make --explain, and the cmavo dictionary.
#   korvantelix_cli_words_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
require_built "$cli"
dict="$SOURCE_DIR/data/gismu/RAFDATA.ENG"
cmavo="$SOURCE_DIR/data/RAFDATA.ENG"

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_cli_words.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
tab=$'\t'

# --- the same tanru given by keywords, by gismu, mixed, in any case ---
# make_same DICT NAME WORDS...: make gives the lines of the first word set.
"$cli" --dict "$dict" make dog nest >"$work/keywords"
"$cli" --dict "$dict" make "soak up" dog >"$work/soak"
"$cli" --dict "$dict" make predicate word talk >"$work/three"
while IFS='|' read -r name reference input; do
  # shellcheck disable=SC2086
  "$cli" --dict "$dict" make $input >"$work/out"
  expect_eq "$name: status" "$?" 0
  checks=$((checks + 1))
  cmp -s "$work/out" "$work/$reference" || fail "$name: [$input] gives [$(head -3 "$work/out")]"
done <<'CASES'
gismu|keywords|gerku zdani
gismu in capitals|keywords|GERKU Zdani
mixed|keywords|gerku NEST
mixed the other way|keywords|dog zdani
three mixed|three|bridi word tavla
CASES
# Read from standard input, each # line ends with its tanru after a TAB.
without_echo() { sed '/^# /s/\t[^\t]*$//' "$1"; }
printf 'gerku zdani\ngerku + nest\n  DOG\tzdani  \ncokcu + gerku\nsoak up + gerku\n' |
  "$cli" --dict "$dict" make >"$work/echoed"
expect_eq "stdin: each tanru named" "$(grep '^#' "$work/echoed" | cut -f2)" "gerku zdani
gerku + nest
DOG zdani
cokcu + gerku
soak up + gerku"
without_echo "$work/echoed" >"$work/out"
expect_eq "stdin: status" "$?" 0
expect_eq "stdin: five tanru" "$(grep -c '^#' "$work/out")" 5
expect_eq "stdin: by blanks, by +, by blanks and tabs" "$(grep -A1 '^#' "$work/out" | grep -v '^#\|--' | head -3)" \
  "gerzda${tab}26622
gerzda${tab}26622
gerzda${tab}26622"
expect_eq "stdin: a keyword with a blank, given by +" "$(sed -n '/^# /h; $!d; x; p' "$work/out")" "$(head -1 "$work/soak")"
checks=$((checks + 1))
[[ "$(tail -n +$(($(grep -n '^#' "$work/out" | sed -n 5p | cut -d: -f1))) "$work/out")" == "$(cat "$work/soak")" ]] ||
  fail "stdin: soak up + gerku differs from make \"soak up\" dog"
printf 'big dog\n' | "$cli" --dict "$dict" make >"$work/echoed"
without_echo "$work/echoed" >"$work/out"
"$cli" --dict "$dict" make big dog >"$work/ref"
checks=$((checks + 1))
cmp -s "$work/out" "$work/ref" || fail "stdin: a line without + is split at its blanks"

# A text that is both a keyword and a gismu is the keyword: CURVE is the
# keyword of kruvi, while the gismu curve has the keyword PURE.
"$cli" --dict "$dict" make curve pure >"$work/out"
"$cli" --dict "$dict" make kruvi pure >"$work/ref"
checks=$((checks + 1))
cmp -s "$work/out" "$work/ref" || fail "curve is read as the keyword CURVE"
best=$(sed -n 2p "$work/out" | cut -f1)
expect_eq "curve pure: what the best lujvo reads back as" "$("$cli" --dict "$dict" split "$best" | cut -f3,4)" \
  "CURVE + PURE${tab}kruvi + curve"

# --- the rafsi brod is broda's alone: every lujvo formed reads back as its
# tanru, and brodi, with no rafsi but itself, can only end a lujvo ---
for tanru in "broda nurma" "brode nurma" "nurma brodi" "broda brode"; do
  # shellcheck disable=SC2086
  "$cli" --dict "$dict" make $tanru | tail -n +2 | cut -f1 >"$work/lujvo"
  gismu=${tanru// / + }
  "$cli" --dict "$dict" split <"$work/lujvo" | cut -f4 | sort | uniq -c | sed 's/^ *//' >"$work/read"
  expect_eq "$tanru: all read back" "$(cat "$work/read")" "$(wc -l <"$work/lujvo") $gismu"
done
expect_eq "brodi first" "$("$cli" --dict "$dict" make "predicate var 3" rural)" "# 0"

# --- case and length ---
"$cli" --dict "$dict" split BRIVLA "GerZda  " >"$work/out"
expect_eq "split folds case: status" "$?" 0
expect_eq "split folds case" "$(cat "$work/out")" "BRIVLA${tab}bri vla${tab}PREDICATE + WORD${tab}bridi + valsi
GerZda${tab}ger zda${tab}DOG + NEST${tab}gerku + zdani"
long80=""
while ((${#long80} < 80)); do long80+="gerzda"; done
long80=${long80:0:80}
long81="${long80}a"
"$cli" --dict "$dict" split "$long80" "$long81" >"$work/out"
expect_eq "over-long words: status" "$?" 1
expect_eq "80 letters go to the rules" "$(sed -n 1p "$work/out" | cut -f2,3)" "error${tab}Too many rafsi; maximum is 6"
expect_eq "81 letters are refused" "$(sed -n 2p "$work/out")" "$long81${tab}error${tab}Longer than 80 characters"
"$cli" --dict "$dict" make dog abcdefghijklmnopqrst >"$work/out"
expect_eq "a 20-letter keyword is looked up" "$(cat "$work/out")" "# error${tab}Cannot find \"ABCDEFGHIJKLMNOPQRST\" in the dictionary"
printf 'dog + abcdefghijklmnopqrstu\n' | "$cli" --dict "$dict" make >"$work/out"
expect_eq "a 21-letter keyword is refused" "$(cat "$work/out")" "# error${tab}Longer than 20 characters: \"abcdefghijklmnopqrstu\"${tab}dog + abcdefghijklmnopqrstu"

# --- make --explain: the same lujvo and scores, and terms that add up ---
for tanru in "dog nest" "bacru gerku zdani" "language talk" "broda gerku bangu tavla zdani mlatu" "cmalu bacru"; do
  # shellcheck disable=SC2086
  "$cli" --dict "$dict" make $tanru >"$work/plain"
  # shellcheck disable=SC2086
  "$cli" --dict "$dict" make --explain $tanru >"$work/explained"
  # The reasons of the score terms close the output, each line after a "#".
  reasons=$(grep -c '^# [^0-9]' "$work/explained")
  ((reasons >= 5)) || fail "explain [$tanru]: $reasons lines of reasons"
  expect_eq "explain [$tanru]: same lujvo" "$(grep -v '^# [^0-9]' "$work/explained" | cut -f1,2)" "$(cat "$work/plain")"
  checks=$((checks + 1))
  bad=$(tail -n +2 "$work/explained" | grep -v '^#' | awk -F'\t' '
    {
      word = $1; score = $2; parts = $3; terms = $4
      # "ger(CVC) y zda(CCV)" spells the word without the forms and blanks.
      spelled = parts; gsub(/\([^)]*\)| /, "", spelled)
      hyphens = 0; n = split(parts, p, " ")
      for (i = 1; i <= n; ++i) if (p[i] !~ /\(/) ++hyphens
      apostrophes = gsub(/\(CV'"'"'V\)/, "", parts)
      if (match(terms, /^length [0-9]+: [0-9]+ \+ apostrophes [0-9]+: [0-9]+ \+ hyphens [0-9]+: [0-9]+ \+ rafsi forms [0-9]+: [0-9]+ \+ vowels [0-9]+: [0-9]+ = [0-9]+$/) == 0) {
        print word ": terms read [" terms "]"; next
      }
      gsub(/[^0-9]+/, " ", terms); split(terms, t, " ")
      sum = t[2] + t[4] + t[6] + t[8] + t[10]
      if (sum != score || t[11] != score) print word ": terms add up to " sum " and say " t[11] ", score " score
      if (t[1] != length(word)) print word ": length " t[1]
      if (t[3] != apostrophes || t[5] != hyphens) print word ": apostrophes " t[3] ", hyphens " t[5]
      if (t[2] != 1000 * (32 - t[1]) || t[4] != 500 * t[3] || t[6] != 100 * (5 - t[5]) || t[8] != 10 * t[7] || t[10] != t[9]) print word ": points [" $4 "]"
      if (spelled != word) print word ": rafsi spell " spelled
    }')
  [[ -z "$bad" ]] || fail "explain [$tanru]: $bad"
done
# The last column: whether the official list has the lujvo, and what it means there.
expect_eq "explain: gerkyzda" "$("$cli" --dict "$dict" make --explain dog nest | grep "^gerkyzda${tab}")" \
  "gerkyzda${tab}24492${tab}gerk(CVCC) y zda(CCV)${tab}length 8: 24000 + apostrophes 0: 0 + hyphens 1: 400 + rafsi forms 9: 90 + vowels 2: 2 = 24492${tab}unlisted"
expect_eq "explain: gerzda" "$("$cli" --dict "$dict" make --explain dog nest | grep "^gerzda${tab}" | cut -f5)" \
  "listed: kennel, doghouse"
for args in "--explain define gerzda" "--json --explain make dog nest"; do
  # shellcheck disable=SC2086
  "$cli" --dict "$dict" $args >/dev/null 2>"$work/err"
  expect_eq "usage [$args]: status" "$?" 2
done

# --- the cmavo dictionary ---
"$cli" --dict "$cmavo" split "selca'u" nunlejnei coirjendu >"$work/out"
expect_eq "cmavo: split status" "$?" 0
expect_eq "cmavo: split" "$(cat "$work/out")" "selca'u${tab}sel ca'u${tab}2ND CONVERSION + SPACE${tab}se + canlu
nunlejnei${tab}nun lej nei${tab}EVENT ABSTRACT + PAY + FOND${tab}nu + pleji + nelci
coirjendu${tab}coi jendu${tab}DEEP + AXLE${tab}condi + jendu"
"$cli" --dict "$cmavo" make se canlu >"$work/out"
"$cli" --dict "$cmavo" make "2nd conversion" space >"$work/ref"
checks=$((checks + 1))
cmp -s "$work/out" "$work/ref" || fail "cmavo: make se canlu differs from its keywords"
expect_eq "cmavo: make se canlu" "$(sed -n 2p "$work/out")" "selca'u${tab}26113"
# DO is gasnu's keyword, so it wins over the cmavo do (YOU).
"$cli" --dict "$cmavo" make do gerku >"$work/out"
"$cli" --dict "$cmavo" make gasnu gerku >"$work/ref"
checks=$((checks + 1))
cmp -s "$work/out" "$work/ref" || fail "cmavo: do is read as the keyword DO"
"$cli" --dict "$cmavo" make you gerku >"$work/ref"
checks=$((checks + 1))
cmp -s "$work/out" "$work/ref" && fail "cmavo: YOU gives what DO gives"

finish_counted

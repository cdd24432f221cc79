#!/usr/bin/env bash
# korvantelix-cli check on every word of the public word lists (Debian's
# lojban-common, /usr/share/lojban/), with the dictionary that holds the
# cmavo: each word is of the kind its list has it, and the two old forms
# of the lujvo list are no words, for the rule they break.
#   check_word_lists_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
dict="$SOURCE_DIR/data/RAFDATA.ENG"
lists=/usr/share/lojban
require_built "$cli"
for list in gismu cmavo lujvo; do
  [[ -f "$lists/$list.txt" ]] || { echo "SKIP: $lists/$list.txt is missing (Debian package lojban-common)"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_check_lists.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
tab=$'\t'

# check_kinds NAME FILE: FILE holds WORD<TAB>KIND lines; every word is
# checked in one run, and the first line of each finding names that kind.
check_kinds() {
  cut -f1 "$2" >"$work/$1.words"
  "$cli" --dict "$dict" check <"$work/$1.words" >"$work/$1.out"
  grep -v "^$tab" "$work/$1.out" | cut -f1,2 >"$work/$1.got"
  checks=$((checks + 1))
  if ! cmp -s "$2" "$work/$1.got"; then
    fail "$1: $(diff "$2" "$work/$1.got" | grep -c '^>') words of another kind, the first:
$(diff "$2" "$work/$1.got" | head -6)"
  fi
  echo "$1: $(wc -l <"$2") words checked"
}

# gismu.txt: the gismu (five letters), then the cmavo that have rafsi.
awk 'NR > 1 { w = substr($0, 2, 5); gsub(/ /, "", w); if (w != "") print w "\t" (length(w) == 5 ? "gismu" : "cmavo") }' \
  "$lists/gismu.txt" >"$work/gismu.expected"
check_kinds gismu "$work/gismu.expected"

# cmavo.txt: a word of its own, a cmavo, or with * in its selma'o a compound.
awk 'NR > 1 {
       w = substr($0, 1, 11); sub(/^ +/, "", w); sub(/ +$/, "", w)
       if (w == "" || w ~ / /) next
       print w "\t" (substr($0, 12, 9) ~ /\*/ ? "cmavo compound" : "cmavo")
     }' "$lists/cmavo.txt" >"$work/cmavo.expected"
check_kinds cmavo "$work/cmavo.expected"

# lujvo.txt: each word of its own is a lujvo, written with just the hyphens
# the rules require, but the two old forms the list keeps.
awk -F'[:#]' '$1 !~ / / && $1 != "" { print $1 }' "$lists/lujvo.txt" |
  awk -v tab="$tab" '{ print $0 tab ($0 == "maicpukai" || $0 == "natmyrgu'"'"'e" ? "no lojban word" : "lujvo") }' \
    >"$work/lujvo.expected"
check_kinds lujvo "$work/lujvo.expected"
expect_eq "lujvo.txt: none said not canonical" "$(grep -c "^${tab}canonical$tab" "$work/lujvo.out")" 0
expect_eq "the old forms: the rules they break" \
  "$(awk -F'\t' '/^[^\t]/ { word = $1 } /^\tproblem\t/ && (word == "maicpukai" || word == "natmyrgu'"'"'e") { print word " " $3 }' "$work/lujvo.out")" \
  "maicpukai cvv-needs-hyphen
natmyrgu'e y-in-brivla"

# A run of words is answered with one status: 1 when any is no lojban word.
"$cli" --dict "$dict" check <"$work/gismu.words" >/dev/null
expect_eq "every gismu is a word: status" "$?" 0
"$cli" --dict "$dict" check <"$work/lujvo.words" >/dev/null
expect_eq "two old forms are no words: status" "$?" 1

finish_counted

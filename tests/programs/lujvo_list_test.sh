#!/usr/bin/env bash
# korvantelix-cli split on every one-word lujvo of the official lujvo list
# (Debian's lojban-common, /usr/share/lojban/lujvo.txt), with the gismu
# dictionary, with the one that adds the cmavo and with the default one.  Each word whose listed
# parts are all words of the cmavo dictionary must split, and its gismu
# column must read as the list's own: where the list itself is wrong, the
# table below gives what the word is made of.
#   lujvo_list_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
list=/usr/share/lojban/lujvo.txt
gismu_dict="$SOURCE_DIR/data/gismu/RAFDATA.ENG"
cmavo_dict="$SOURCE_DIR/data/RAFDATA.ENG"
require_built "$cli"
tab=$'\t'
[[ -f "$list" ]] || { echo "SKIP: $list is missing (Debian package lojban-common)"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_lujvo_list.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

# Lines "lujvo:part+part:gloss:places"; other entries are phrases or give
# English keywords instead of the parts.
awk -F: 'NF >= 3 && $1 ~ /^[a-z'"'"']+$/ { print $1 "\t" $2 }' "$list" >"$work/entries"
cut -f1 "$work/entries" >"$work/words"
total=$(wc -l <"$work/words")
((total > 3000)) || fail "only $total one-word lujvo read from $list"

"$cli" --dict "$gismu_dict" split <"$work/words" >"$work/by_gismu"
"$cli" --dict "$cmavo_dict" split <"$work/words" >"$work/by_cmavo"
for f in by_gismu by_cmavo; do
  lines=$(wc -l <"$work/$f")
  [[ "$lines" == "$total" ]] || fail "$f: $lines lines for $total words"
done

# The list is wrong about these: the word, then the parts it is made of.
cat >"$work/corrections" <<'LIST'
cimnalsra	cilmo+na'e+sarji
dazmoipru	da'a+moi+purci
jairtai	jgari+tarmi
kamfe'idzeseltru	ka+fetsi+dzena+se+turni
kamnakydzeseltru	ka+nakni+dzena+se+turni
mibma'o	mi+cmavo
mumcte	mu+nicte
mumdei	mu+djedi
mumdo'i	mu+donri
mumvanbi	mu+vanbi
nalsutydzukepkla	na'e+sutra+cadzu+ke'e+klama
narmitsi'u	na+mintu+simxu
narselfendi	na+se+fendi
nildicka'ukezyjdika	ni+dikca+kantu+kei+jdika
nincukyganra	cnino+cukla+ganra
nunboitipyjvikezboi	nu+bolci+tikpa+jivna+kei+bolci
nunctikezgau	nu+citka+kei+gasnu
pavmoijbe	pa+moi+jbena
prucedrylisri	purci+cedra+lisri
selkemcpadji	se+ke+cpacu+djica
sezypevdu'a	sevzi+pe'a+dunda
xavdei	xa+djedi
xavdo'i	xa+donri
xavycte	xa+nicte
xavyvanbi	xa+vanbi
zgijvexajmi	zgike+je+xajmi
LIST

# The words of the cmavo dictionary (columns 1-5), in small letters.
cut -c1-5 "$cmavo_dict" | tr -d ' \r' | tr 'A-Z' 'a-z' >"$work/known"

paste "$work/entries" "$work/by_cmavo" | awk -F'\t' -v known="$work/known" -v fixes="$work/corrections" '
  BEGIN {
    while ((getline w < known) > 0) isWord[w] = 1
    while ((getline line < fixes) > 0) { split(line, f, "\t"); fix[f[1]] = f[2] }
  }
  {
    word = $1; listed = $2; status = $4
    if ($3 != word) { print "FAIL: output out of step at " word " (" $3 ")"; exit }
    expected = (word in fix) ? fix[word] : listed
    n = split(listed, parts, "+"); allKnown = 1
    for (i = 1; i <= n; ++i) if (!(parts[i] in isWord)) allKnown = 0
    if (status == "error") {
      if (allKnown && n <= 6) print "FAIL: " word " (" listed ") does not split: " $5
      else if ($5 !~ /^Too many rafsi/) print "FAIL: " word " (" listed ") fails with " $5
      next
    }
    got = $6; gsub(/ \+ /, "+", got)
    if (allKnown || (word in fix)) {
      if (got != expected) print "FAIL: " word ": gismu " got ", expected " expected
      else ++checked
    }
    if ((word in fix) && got == listed) print "FAIL: " word " is listed in the corrections but reads as the list has it"
  }
  END { print "checked " checked + 0 }' >"$work/report"
grep '^FAIL' "$work/report" | head -40
failures=$((failures + $(grep -c '^FAIL' "$work/report")))
checked=$(sed -n 's/^checked //p' "$work/report")

# Every word that the gismu dictionary reads, the cmavo one reads alike; the
# rest fail for a rafsi that only a cmavo has, or for having too many rafsi.
cut -c7-29 "$cmavo_dict" | tr -s ' 0-9' '\n\n' | sort -u >"$work/cmavo_dict_rafsi"
cut -c7-29 "$gismu_dict" | tr -s ' 0-9' '\n\n' | sort -u >"$work/gismu_dict_rafsi"
comm -23 "$work/cmavo_dict_rafsi" "$work/gismu_dict_rafsi" >"$work/cmavo_rafsi"
paste "$work/by_gismu" "$work/by_cmavo" | awk -F'\t' -v cmavoRafsi="$work/cmavo_rafsi" '
  BEGIN { while ((getline r < cmavoRafsi) > 0) isCmavoRafsi[r] = 1 }
  {
    if ($2 != "error") {
      if ($1 "\t" $2 "\t" $3 "\t" $4 != $5 "\t" $6 "\t" $7 "\t" $8) print "FAIL: " $1 " reads differently with the cmavo"
      next
    }
    if ($3 ~ /^Too many rafsi/) next
    missing = $3
    # The message names the cmavo whose rafsi is missing.
    hinted = sub(/: it is the rafsi of the cmavo [a-z'"'"']+; the default dictionary has it$/, "", missing)
    if (!sub(/^Cannot find "/, "", missing) || !sub(/" in the dictionary$/, "", missing)) {
      print "FAIL: " $1 " fails with the gismu dictionary: " $3
    } else if (!(missing in isCmavoRafsi)) {
      print "FAIL: " $1 " misses \"" missing "\", which is no rafsi of a cmavo"
    } else if (!hinted) {
      print "FAIL: " $1 ": the message does not say whose rafsi \"" missing "\" is: " $3
    } else {
      ++why[missing]
    }
  }
  END { for (r in why) print why[r] " " r }' >"$work/gismu_report"
grep '^FAIL' "$work/gismu_report" | head -20
failures=$((failures + $(grep -c '^FAIL' "$work/gismu_report")))

# --- the default dictionary, found as a user's run finds it ---
# Every one-word lujvo of the list (the word before its first ":" or "#",
# once) splits, but the two that no lujvo rule builds from their rafsi.
awk -F'[:#]' '{ w = $1; gsub(/^ +| +$/, "", w) } w != "" && w !~ / / && !(w in seen) { seen[w] = 1; print w }' \
  "$list" >"$work/one_word"
one_word=$(wc -l <"$work/one_word")
mkdir "$work/empty"
(cd "$work/empty" && env -u KORVANTELIX_DICT "$cli" split) <"$work/one_word" >"$work/by_default"
expect_eq "the default dictionary: one line a word" "$(wc -l <"$work/by_default")" "$one_word"
expect_eq "the default dictionary: the words that do not split" "$(grep $'\terror\t' "$work/by_default")" \
  "maicpukai${tab}error${tab}Invalid form for lujvo
natmyrgu'e${tab}error${tab}Cannot break into rafsi; not gismu in final position"
(cd "$work/empty" && env -u KORVANTELIX_DICT "$cli" split) <"$work/words" >"$work/by_default_too"
checks=$((checks + 1))
cmp -s "$work/by_default_too" "$work/by_cmavo" || fail "the default dictionary reads the words otherwise than $cmavo_dict"
by_default=$(grep -vc $'\terror\t' "$work/by_default")

by_gismu=$(grep -vc $'\terror\t' "$work/by_gismu")
by_cmavo=$(grep -vc $'\terror\t' "$work/by_cmavo")
echo "$total one-word lujvo: $by_gismu split with the gismu dictionary, $by_cmavo with the cmavo one"
echo "with the cmavo one, $checked read as their parts (the list's or, where it is wrong, those below: $(wc -l <"$work/corrections"))"
echo "with the default dictionary, $by_default of the list's $one_word one-word lujvo split"
echo "failing with the gismu dictionary only for a cmavo's rafsi, the most frequent:"
grep -v '^FAIL' "$work/gismu_report" | sort -rn | head -6 | sed 's/^/  /'
((by_cmavo > by_gismu)) || fail "the cmavo dictionary reads no more words than the gismu one"
finish_checks "every lujvo of the list made of dictionary words splits as its parts say"

#!/usr/bin/env bash
# Whole korvantelix-cli processes, timed side by side in one run: the CLI of
# this tree, the CLI of version 1.0.0 built from its commit (or of the commit
# OLD_COMMIT names, under the name OLD_NAME), and an empty C
# program as the floor of what a process costs; --json in bulk too, for the
# old CLI when it has --json.  The old CLI and the empty
# program are linked as this tree's CLI is (statically or dynamically), so
# that the figures compare the code, not the link.  Prints the medians, their
# ratios and the peak memory of the CLI's own process.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
out=$src/build/bench-cli
jobs=${JOBS:-2}
release_commit=${OLD_COMMIT:-1a857cd}  # version 1.0.0
old_name=${OLD_NAME:-1.0.0}
mkdir -p "$out"

echo "Building this tree's korvantelix-cli ..."
cmake -S "$src" -B "$out/current" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF >/dev/null
cmake --build "$out/current" -j "$jobs" --target korvantelix-cli >/dev/null
current=$(find "$out/current" -name korvantelix-cli -type f -perm -u+x | head -n 1)

# A program that names no shared library is linked statically.
if readelf -d "$current" 2>/dev/null | grep -q NEEDED; then
  link=dynamic link_flags=()
else
  link=static link_flags=(-static)
fi

old_tree=$out/v$old_name-$link
old=$old_tree/build/korvantelix-cli
if [[ ! -x $old ]]; then
  echo "Building korvantelix-cli $old_name from $release_commit, linked $link as this tree's is ..."
  rm -rf "$old_tree"
  mkdir -p "$old_tree/src"
  git -C "$src" archive "$release_commit" | tar -x -C "$old_tree/src"
  cmake -S "$old_tree/src" -B "$old_tree/build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF \
    -DCMAKE_EXE_LINKER_FLAGS="${link_flags[*]}" >/dev/null
  cmake --build "$old_tree/build" -j "$jobs" --target korvantelix-cli >/dev/null
fi
for program in "$current" "$old"; do
  if readelf -d "$program" 2>/dev/null | grep -q NEEDED; then got=dynamic; else got=static; fi
  [[ $got == "$link" ]] || { echo "$program is linked $got, not $link" >&2; exit 1; }
done

empty=$out/empty-$link
printf 'int main(void) { return 0; }\n' >"$out/empty.c"
cc -O2 "${link_flags[@]}" -o "$empty" "$out/empty.c"

# 10,000 tanru of 2 to 6 keywords of the dictionary, the same every run.
dict=$src/data/RAFDATA.ENG
tanru=$out/tanru.txt
awk 'BEGIN { srand(9) }
     { k = substr($0, 31, 20); sub(/[ \r]+$/, "", k); if (k != "") words[n++] = k }
     END {
       for (t = 0; t < 10000; t++) {
         line = ""; size = 2 + int(rand() * 5)
         for (i = 0; i < size; i++) line = line (i ? " + " : "") words[int(rand() * n)]
         print line
       }
     }' "$dict" >"$tanru"
# 100,000 small tanru, of 2 or 3 keywords, which list fewer lujvo each.
small=$out/tanru-small.txt
awk 'BEGIN { srand(3) }
     { k = substr($0, 31, 20); sub(/[ \r]+$/, "", k); if (k != "") words[n++] = k }
     END {
       for (t = 0; t < 100000; t++) {
         line = ""; size = 2 + int(rand() * 2)
         for (i = 0; i < size; i++) line = line (i ? " + " : "") words[int(rand() * n)]
         print line
       }
     }' "$dict" >"$small"

six="come run dog nest boat class"
# Tanru longer than 1.0.0 forms (this build only): 12 and 20 gismu with several rafsi each.
long_gismu=(klama selci bloti cmalu gerku zdani sonci mlatu bangu logji girzu tavla prami djuno citka xamgu
  sinxa kerlo mutce ninmu)
twelve="${long_gismu[*]:0:12}"
twenty="${long_gismu[*]:0:20}"
# 10,000 lujvo that both CLIs split alike: the first of those the bulk run lists.

# The same answers from both, or the comparison means nothing; this build
# names each tanru at the end of its # line, which 1.0.0 does not (a later
# commit may): those names are left out of both.
"$old" --dict "$dict" make <"$tanru" | sed '/^# /s/\t[^\t]*$//' >"$out/bulk-old.out" || true
"$current" --dict "$dict" make <"$tanru" | sed '/^# /s/\t[^\t]*$//' >"$out/bulk-new.out" || true
if ! cmp -s "$out/bulk-old.out" "$out/bulk-new.out"; then
  echo "korvantelix-cli $old_name and this build answer the bulk run differently" >&2
  exit 1
fi
words=$out/words.txt
awk -F'\t' '!/^#/ && !seen[$1]++ && ++n <= 10000 { print $1 }' "$out/bulk-new.out" >"$words"
# This build names each part's gismu in a fourth column, which 1.0.0 does not.
"$old" --dict "$dict" split <"$words" | cut -f 1-3 >"$out/split-old.out" || true
"$current" --dict "$dict" split <"$words" | cut -f 1-3 >"$out/split-new.out" || true
if ! cmp -s "$out/split-old.out" "$out/split-new.out"; then
  echo "korvantelix-cli $old_name and this build split the bulk words differently" >&2
  exit 1
fi

old_json=no
if "$old" --dict "$dict" --json split gerzda >/dev/null 2>&1; then
  old_json=yes
  for cmd in make split; do
    input=$tanru
    [[ $cmd == split ]] && input=$words
    "$old" --dict "$dict" --json $cmd <"$input" >"$out/json-$cmd-old.out" || true
    "$current" --dict "$dict" --json $cmd <"$input" >"$out/json-$cmd-new.out" || true
    if ! cmp -s "$out/json-$cmd-old.out" "$out/json-$cmd-new.out"; then
      echo "korvantelix-cli $old_name and this build answer the bulk --json $cmd differently" >&2
      exit 1
    fi
  done
fi

echo "Timing (hyperfine) ..."
# The single processes in rounds of every command in turn: the machine's
# load drifts over the seconds one long series takes, and a ratio is only
# worth something between figures of the same moment.  Each ratio printed
# is the median of the rounds' ratios; each time the median of the rounds'
# medians.
rounds=${ROUNDS:-9}
rm -f "$out"/single-*.csv "$out/hyperfine.log"
for ((r = 1; r <= rounds; r++)); do
  hyperfine -N --style none --warmup 10 --runs 60 --export-csv "$out/single-$r.csv" \
    -n empty "$empty" \
    -n make-old "$old --dict $dict make $six" \
    -n make-new "$current --dict $dict make $six" \
    -n split-old "$old --dict $dict split gerzda" \
    -n split-new "$current --dict $dict split gerzda" \
    -n make12-new "$current --dict $dict make $twelve" \
    -n make20-new "$current --dict $dict make $twenty" >/dev/null 2>>"$out/hyperfine.log"
done
hyperfine --style none --warmup 2 --runs 10 --export-csv "$out/bulk.csv" \
  -n bulk-old "$old --dict $dict make < $tanru > /dev/null" \
  -n bulk-new "$current --dict $dict make < $tanru > /dev/null" \
  -n splitbulk-old "$old --dict $dict split < $words > /dev/null" \
  -n splitbulk-new "$current --dict $dict split < $words > /dev/null" >/dev/null 2>>"$out/hyperfine.log"
json_runs=(-n jsonbulk-new "$current --dict $dict --json make < $tanru > /dev/null"
  -n jsonsplitbulk-new "$current --dict $dict --json split < $words > /dev/null"
  -n smallbulk-new "$current --dict $dict make < $small > /dev/null"
  -n jsonsmallbulk-new "$current --dict $dict --json make < $small > /dev/null")
if [[ $old_json == yes ]]; then
  json_runs+=(-n jsonbulk-old "$old --dict $dict --json make < $tanru > /dev/null"
    -n jsonsplitbulk-old "$old --dict $dict --json split < $words > /dev/null"
    -n jsonsmallbulk-old "$old --dict $dict --json make < $small > /dev/null")
fi
hyperfine --style none --warmup 1 --runs 7 --export-csv "$out/bulk-json.csv" "${json_runs[@]}" \
  >/dev/null 2>>"$out/hyperfine.log"

# GNU time runs the CLI itself, its standard input the file: the peak is the
# CLI's own, not that of a shell around it.
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
# shellcheck disable=SC2086
mem_old=$(peak "$old" --dict "$dict" make $six)
# shellcheck disable=SC2086
mem_new=$(peak "$current" --dict "$dict" make $six)
mem_bulk_old=$(peak "$old" --dict "$dict" make <"$tanru")
mem_bulk_new=$(peak "$current" --dict "$dict" make <"$tanru")
mem_empty=$(peak "$empty")
mem_json_new=$(peak "$current" --dict "$dict" --json make <"$tanru")
mem_json_old=-
[[ $old_json == yes ]] && mem_json_old=$(peak "$old" --dict "$dict" --json make <"$tanru")
# One line of 100 MB, refused by the bound on a line's length: read in
# bounded pieces, never held whole.
long_line=$out/long-line.txt
# (yes ends on the broken pipe that head leaves it.)
[[ -s $long_line ]] || { yes 'dog ' | tr -d '\n' | head -c 100000000 || true; echo; } >"$long_line"
mem_long=$(peak "$current" --dict "$dict" --json make <"$long_line") || true  # refused: status 1

awk -F, -v oldName="$old_name" -v mo="$mem_old" -v mn="$mem_new" -v bo="$mem_bulk_old" -v bn="$mem_bulk_new" -v me="$mem_empty" \
  -v jo="$mem_json_old" -v jn="$mem_json_new" -v ml="$mem_long" -v link="$link" '
  function middle(list,    n, i, j, t, v) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  FNR == 1 { if (FILENAME !~ /bulk/) round++; next }
  FILENAME ~ /bulk/ { bulk[$1] = $4 * 1000; next }
  { at[round, $1] = $4 * 1000; times[$1] = times[$1] " " $4 * 1000 }
  END {
    for (r = 1; r <= round; r++) {
      if (at[r, "empty"] == "") continue
      for (c in times) over[c] = over[c] " " at[r, c] / at[r, "empty"]
      againstOld["make"] = againstOld["make"] " " at[r, "make-old"] / at[r, "make-new"]
      againstOld["split"] = againstOld["split"] " " at[r, "split-old"] / at[r, "split-new"]
    }
    printf "\nkorvantelix-cli, median wall time of one process (hyperfine, %d rounds in one run)\n", round
    printf "both CLIs and the empty program linked %s\n\n", link
    printf "%-34s %10s %12s %8s %10s\n", "", oldName, "this build", "ratio", "/ empty C"
    printf "%-34s %7.2f ms %9.2f ms %7.1fx %9.2fx\n", "make " "'"$six"'", middle(times["make-old"]), middle(times["make-new"]), middle(againstOld["make"]), middle(over["make-new"])
    printf "%-34s %7.2f ms %9.2f ms %7.1fx %9.2fx\n", "split gerzda", middle(times["split-old"]), middle(times["split-new"]), middle(againstOld["split"]), middle(over["split-new"])
    printf "%-34s %7.1f ms %9.1f ms %7.1fx\n", "make, 10,000 tanru on stdin", bulk["bulk-old"], bulk["bulk-new"], bulk["bulk-old"] / bulk["bulk-new"]
    printf "%-34s %7.1f ms %9.1f ms %7.1fx\n", "split, 10,000 lujvo on stdin", bulk["splitbulk-old"], bulk["splitbulk-new"], bulk["splitbulk-old"] / bulk["splitbulk-new"]
    if ("jsonbulk-old" in bulk) {
      printf "%-34s %7.1f ms %9.1f ms %7.1fx\n", "--json make, 10,000 tanru", bulk["jsonbulk-old"], bulk["jsonbulk-new"], bulk["jsonbulk-old"] / bulk["jsonbulk-new"]
      printf "%-34s %7.1f ms %9.1f ms %7.1fx\n", "--json split, 10,000 lujvo", bulk["jsonsplitbulk-old"], bulk["jsonsplitbulk-new"], bulk["jsonsplitbulk-old"] / bulk["jsonsplitbulk-new"]
    } else {
      printf "%-34s %10s %9.1f ms\n", "--json make, 10,000 tanru", "", bulk["jsonbulk-new"]
      printf "%-34s %10s %9.1f ms\n", "--json split, 10,000 lujvo", "", bulk["jsonsplitbulk-new"]
    }
    printf "%-34s %10s %9.2f ms %8s %9.2fx\n", "make of 12 gismu", "", middle(times["make12-new"]), "", middle(over["make12-new"])
    printf "%-34s %10s %9.2f ms %8s %9.2fx\n", "make of 20 gismu", "", middle(times["make20-new"]), "", middle(over["make20-new"])
    single = middle(times["make-new"])
    printf "%-34s %10s %9.2f us\n", "a tanru of the bulk run, beyond one", "", (bulk["bulk-new"] - single) * 1000 / 10000
    printf "%-34s %10s %9.2f us\n", "a word of the bulk split, beyond one", "", (bulk["splitbulk-new"] - middle(times["split-new"])) * 1000 / 10000
    # Beyond one text process: the start-up is the same in both styles.
    printf "%-34s %10s %9.2f us\n", "a tanru of 2 or 3, text make", "", (bulk["smallbulk-new"] - single) * 1000 / 100000
    if ("jsonsmallbulk-old" in bulk) {
      printf "%-34s %7.2f us %9.2f us\n", "a tanru of 2 or 3, --json make", (bulk["jsonsmallbulk-old"] - middle(times["make-old"])) * 1000 / 100000, (bulk["jsonsmallbulk-new"] - single) * 1000 / 100000
    } else {
      printf "%-34s %10s %9.2f us\n", "a tanru of 2 or 3, --json make", "", (bulk["jsonsmallbulk-new"] - single) * 1000 / 100000
    }
    if ("jsonbulk-old" in bulk) {
      printf "%-34s %7.2f us %9.2f us\n", "a tanru of the bulk --json make", (bulk["jsonbulk-old"] - middle(times["make-old"])) * 1000 / 10000, (bulk["jsonbulk-new"] - single) * 1000 / 10000
      printf "%-34s %7.2f us %9.2f us\n", "a word of the bulk --json split", (bulk["jsonsplitbulk-old"] - middle(times["split-old"])) * 1000 / 10000, (bulk["jsonsplitbulk-new"] - middle(times["split-new"])) * 1000 / 10000
    } else {
      printf "%-34s %10s %9.2f us\n", "a tanru of the bulk --json make", "", (bulk["jsonbulk-new"] - single) * 1000 / 10000
      printf "%-34s %10s %9.2f us\n", "a word of the bulk --json split", "", (bulk["jsonsplitbulk-new"] - middle(times["split-new"])) * 1000 / 10000
    }
    printf "%-34s %7.2f ms\n", "empty " link "ally linked C program", middle(times["empty"])
    printf "%-34s %6.2f MiB %8.2f MiB\n", "peak memory, make of 6 keywords", mo / 1024, mn / 1024
    printf "%-34s %6.2f MiB %8.2f MiB\n", "peak memory, the bulk run", bo / 1024, bn / 1024
    if (jo != "-") printf "%-34s %6.2f MiB %8.2f MiB\n", "peak memory, the bulk --json make", jo / 1024, jn / 1024
    else printf "%-34s %10s %8.2f MiB\n", "peak memory, the bulk --json make", "", jn / 1024
    printf "%-34s %10s %8.2f MiB\n", "peak, a 100 MB line to --json make", "", ml / 1024
    printf "%-34s %6.2f MiB\n", "peak memory, the empty program", me / 1024
  }' "$out"/single-*.csv "$out/bulk.csv" "$out/bulk-json.csv"

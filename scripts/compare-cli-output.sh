#!/usr/bin/env bash
# Runs korvantelix-cli of this tree and of another commit on the same large
# workload and compares their output and exit status byte for byte.
#   compare-cli-output.sh [REV]     (default: HEAD, for a change not yet committed)
# The workload, on each of the two dictionaries: every lujvo of
# lojban-common's lujvo.txt and 6,000 words made from the dictionary's rafsi,
# split; 10,000 tanru of 1 to 7 keywords drawn from the dictionary with some
# unknown ones, made; each in every style (text, --explain for make, --json),
# from standard input; then a few runs with the words on the command line.
# Both lists end with a few lines at the limits (over-long words, empty
# words, blanks).  Needs a Release build of this tree in build/release (make
# build); REV is built from `git archive` in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-HEAD}
top=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/ref"
git archive "$rev" | tar -x -C "$work/ref"
cmake -S "$work/ref" -B "$work/ref-build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF >/dev/null
cmake --build "$work/ref-build" -j "${JOBS:-2}" --target korvantelix-cli >/dev/null
ref_cli=$(find "$work/ref-build" -name korvantelix-cli -type f -perm -u+x | head -1)
new_cli="$top/build/release/korvantelix-cli"
[[ -x "$new_cli" ]] || { echo "build this tree first (make build)" >&2; exit 1; }

# words DICT SEED: the official lujvo, then random joins of 2 to 4 rafsi
# with and without hyphens, some in capitals, then the limits.
words() {
  python3 - "$1" /usr/share/lojban/lujvo.txt "$2" <<'PY'
import random, sys
random.seed(int(sys.argv[3]))
entries = [l.rstrip('\r\n') for l in open(sys.argv[1], encoding='latin-1')]
rafsi = sorted({l[6:9].strip() for l in entries} | {l[10:13].strip() for l in entries} |
               {l[14:18].strip() for l in entries} | {l[19:23].strip() for l in entries} |
               {l[24:29].strip() for l in entries} - {''})
rafsi = [r for r in rafsi if r]
for line in open(sys.argv[2], encoding='latin-1'):
    word = line.split(':')[0].strip()
    if word: print(word)
for _ in range(6000):
    parts = random.sample(rafsi, random.randint(2, 4))
    word = ''.join(p + random.choice(['', '', 'y', 'r', 'n']) for p in parts[:-1]) + parts[-1]
    print(word.upper() if random.random() < 0.05 else word)
print('x' * 70)
print('gerzda' * 13 + 'ge')          # 80 letters
print('gerzda' * 13 + 'gea')         # 81
print('  \tbrivla \r')
print('')
print('ge\x82zda')
PY
}

# tanru DICT SEED: keywords from the dictionary, sometimes in small letters,
# sometimes unknown, by " + "; then the limits.
tanru() {
  python3 - "$1" "$2" <<'PY'
import random, sys
random.seed(int(sys.argv[2]))
keys = [l[30:50].strip() for l in open(sys.argv[1], encoding='latin-1') if l.strip()]
keys = [k for k in keys if k]
for _ in range(10000):
    parts = []
    for _ in range(random.randint(1, 7)):
        k = random.choice(keys) if random.random() > 0.03 else 'NOSUCHWORD'
        parts.append(k.lower() if random.random() < 0.3 else k)
    print(' + '.join(parts))
print('x' * 70 + ' + dog')
print('dog + ' + 'x' * 70)
print('dog + abcdefghijklmnopqrstu')
print('dog + abcdefghijklmnopqrst')
print('dog + + nest')
print('big dog')
print(' + ')
PY
}

same=0
# compare NAME STDIN ARGS...: both CLIs with the same arguments and input.
compare() {
  local name=$1 input=$2
  shift 2
  set +e
  "$ref_cli" "$@" <"$input" >"$work/ref.out" 2>"$work/ref.err"
  local ref_status=$?
  "$new_cli" "$@" <"$input" >"$work/new.out" 2>"$work/new.err"
  local new_status=$?
  set -e
  printf '%-36s %6d lines in, %8d bytes out, status %s: ' "$name" "$(wc -l <"$input")" \
    "$(wc -c <"$work/new.out")" "$new_status"
  if cmp -s "$work/ref.out" "$work/new.out" && cmp -s "$work/ref.err" "$work/new.err" &&
    [[ $ref_status == "$new_status" ]]; then
    echo identical
  else
    echo "DIFFERENT (status $ref_status before), $(diff "$work/ref.out" "$work/new.out" | grep -c '^[<>]' || true) lines:"
    diff "$work/ref.out" "$work/new.out" | head -8 || true
    diff "$work/ref.err" "$work/new.err" | head -4 || true
    same=1
  fi
}

for dict in "$top/data/RAFDATA.ENG" "$top/data/gismu/RAFDATA.ENG"; do
  label=${dict#"$top/data/"}
  words "$dict" 1 >"$work/words"
  tanru "$dict" 2 >"$work/tanru"
  compare "$label split" "$work/words" --dict "$dict" split
  compare "$label split --json" "$work/words" --dict "$dict" --json split
  compare "$label make" "$work/tanru" --dict "$dict" make
  compare "$label make --explain" "$work/tanru" --dict "$dict" make --explain
  compare "$label make --json" "$work/tanru" --dict "$dict" --json make
done

dict="$top/data/RAFDATA.ENG"
: >"$work/none"
x70=$(printf 'x%.0s' {1..70})
compare "make <70 x's> dog" "$work/none" --dict "$dict" make "$x70" dog
compare "--json make <70 x's> dog" "$work/none" --dict "$dict" --json make "$x70" dog
compare "make dog nest" "$work/none" --dict "$dict" make dog nest
compare "make --explain cmalu bacru" "$work/none" --dict "$dict" make --explain cmalu bacru
compare "split gerzda <81 letters> lojban" "$work/none" --dict "$dict" split gerzda "$(printf 'gerzda%.0s' {1..13})gea" lojban
compare "--help" "$work/none" --help
compare "no command" "$work/none" --dict "$dict"
compare "a dictionary that is not there" "$work/none" --dict "$work/nothing" split gerzda
exit $same

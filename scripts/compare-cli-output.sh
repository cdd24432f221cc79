#!/usr/bin/env bash
# Runs korvantelix-cli of this tree and of another commit on the same large
# workload and compares their output and exit status byte for byte.
#   compare-cli-output.sh [REV]     (default: HEAD, for a change not yet committed)
# The workload: every lujvo of lojban-common's lujvo.txt and words made from
# the dictionary's rafsi, split; tanru of 1 to 7 keywords drawn from the
# dictionary with some unknown ones, made.  Needs a Release build of this
# tree in build/release (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-HEAD}
top=$PWD
work=$(mktemp -d)
trap 'git worktree remove --force "$work/ref" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add -q --detach "$work/ref" "$rev"
cmake -S "$work/ref" -B "$work/ref-build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCH=OFF >/dev/null
cmake --build "$work/ref-build" -j "$(nproc)" --target korvantelix-cli >/dev/null
ref_cli=$(find "$work/ref-build" -name korvantelix-cli -type f -perm -u+x | head -1)
new_cli="$top/build/release/korvantelix-cli"
[[ -x "$new_cli" ]] || { echo "build this tree first (make build)" >&2; exit 1; }
dict="$top/data/RAFDATA.ENG"

# Words: the official lujvo, then random joins of 2 to 4 rafsi with and
# without hyphens, some in capitals.
python3 - "$dict" /usr/share/lojban/lujvo.txt >"$work/words" <<'PY'
import random, sys
random.seed(1)
entries = [l.rstrip('\r\n') for l in open(sys.argv[1], encoding='latin-1')]
rafsi = sorted({l[25 + 6 * k:30 + 6 * k].strip() for l in entries for k in range(5)} - {''})
for line in open(sys.argv[2], encoding='latin-1'):
    word = line.split(':')[0].strip()
    if word: print(word)
for _ in range(6000):
    parts = random.sample(rafsi, random.randint(2, 4))
    word = ''.join(p + random.choice(['', '', 'y', 'r', 'n']) for p in parts[:-1]) + parts[-1]
    print(word.upper() if random.random() < 0.05 else word)
PY

# Tanru: keywords from the dictionary, sometimes lower case, sometimes unknown.
python3 - "$dict" >"$work/tanru" <<'PY'
import random, sys
random.seed(2)
keys = [l[:20].strip() for l in open(sys.argv[1], encoding='latin-1') if l.strip()]
for _ in range(5000):
    parts = []
    for _ in range(random.randint(1, 7)):
        k = random.choice(keys) if random.random() > 0.03 else 'NOSUCHWORD'
        parts.append(k.lower() if random.random() < 0.3 else k)
    print(' + '.join(parts))
PY

same=0
for cmd in split make; do
  input="$work/words"
  [[ $cmd == make ]] && input="$work/tanru"
  set +e
  "$ref_cli" --dict "$dict" $cmd <"$input" >"$work/ref.$cmd"
  ref_status=$?
  "$new_cli" --dict "$dict" $cmd <"$input" >"$work/new.$cmd"
  new_status=$?
  set -e
  lines=$(wc -l <"$input")
  if cmp -s "$work/ref.$cmd" "$work/new.$cmd" && [[ $ref_status == "$new_status" ]]; then
    echo "$cmd: $lines inputs, $(wc -c <"$work/new.$cmd") bytes of output, status $new_status: identical"
  else
    echo "$cmd: DIFFERENT (status $ref_status vs $new_status)"
    # diff says 1 for a difference, and head may close the pipe early: go on to the next command.
    { diff "$work/ref.$cmd" "$work/new.$cmd" || true; } | head -20 || true
    same=1
  fi
done
exit $same

#!/usr/bin/env bash
# Runs clang-tidy 14 over every tracked C++ source file (the headers through
# them), JOBS (default: all cores) files at a time, with the compile commands
# of build/lint: a tree configured with the tests and the benchmarks and
# never built, so that every source file has its command there.  The checks
# are those of .clang-tidy and of the .clang-tidy files below it.  Prints
# each finding once and exits 1 when there is any, 2 when the check cannot
# run.
#   check-tidy.sh [FILE...]        (default: every tracked .cpp file)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
tidy=clang-tidy-14
tree=build/lint
jobs=${JOBS:-$(nproc)}

if ! command -v "$tidy" >/dev/null 2>&1; then
  echo "check-tidy: $tidy is not installed (scripts/install-deps.sh lint installs it)" >&2
  exit 2
fi
if ! out=$(cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DKV_TESTS=ON -DKV_BENCH=ON 2>&1); then
  printf '%s\n' "$out"
  echo "check-tidy: configuring $tree failed" >&2
  exit 2
fi
if (($# > 0)); then
  files=("$@")
else
  # The page's C functions are built by emscripten alone, with its own headers.
  mapfile -t files < <(git ls-files '*.cpp' | grep -vx 'src/web/wasm_exports.cpp')
fi

# One command per file (the fuzz targets share their replay main), and none
# missing: a file without one would be read with guessed flags.
select_commands='
import json, os, sys
tree, files = sys.argv[1], sys.argv[2:]
commands = {}
for command in json.load(open(os.path.join(tree, "compile_commands.json"))):
    commands.setdefault(os.path.realpath(command["file"]), command)
os.makedirs(os.path.join(tree, "tidy"), exist_ok=True)
with open(os.path.join(tree, "tidy", "compile_commands.json"), "w") as out:
    json.dump(list(commands.values()), out, indent=1)
print("\n".join(f for f in files if os.path.realpath(f) not in commands))
'
if ! missing=$(python3 -c "$select_commands" "$tree" "${files[@]}"); then
  echo "check-tidy: cannot read $tree/compile_commands.json" >&2
  exit 2
fi
if [[ -n "$missing" ]]; then
  printf 'check-tidy: no compile command in %s for:\n%s\n' "$tree" "$missing" >&2
  echo "check-tidy: (Google Benchmark missing? scripts/install-deps.sh lint)" >&2
  exit 2
fi

results=$(mktemp -d) || exit 2
trap 'rm -rf "$results"' EXIT
started=$(date +%s)
# Each clang-tidy writes its own file; one that cannot compile its file
# leaves a .failed beside it.
export tidy tree results
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} bash -c '
  name=$(printf %s "$1" | tr / _)
  "$tidy" -p "$tree/tidy" --quiet "$1" >"$results/$name.out" 2>"$results/$name.err" || : >"$results/$name.failed"
' _ {}
seconds=$(($(date +%s) - started))

# A finding is its first line (file:line:column: warning: ... [check]) and
# what follows up to the next one; a header's come once from every file
# that includes it.
findings=$(cat "$results"/*.out | awk '
  /^[^ ]+:[0-9]+:[0-9]+: (warning|error): / { key = $0; keep = !(key in seen); seen[key] = 1 }
  /^[0-9]+ warnings? generated\.$/ { next }
  keep && key != "" { print }
')
count=$(printf '%s\n' "$findings" | grep -cE '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ')
failed=$(find "$results" -name '*.failed' | wc -l)
if ((count > 0 || failed > 0)); then
  printf '%s\n' "$findings"
  for f in "$results"/*.failed; do
    [[ -e "$f" ]] || continue
    grep -v 'warnings\? generated\.$' "${f%.failed}.err"
  done
  echo "check-tidy: $count findings in ${#files[@]} files, $failed of which clang-tidy could not read ($seconds s)" >&2
  exit 1
fi
echo "check-tidy: clang-tidy finds nothing in ${#files[@]} files and their headers ($seconds s, $jobs at a time)"

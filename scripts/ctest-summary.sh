#!/usr/bin/env bash
# Runs every test of a built tree through ctest, its whole output appended to
# a log, and prints on success one line (how many passed, in what time) and
# each skipped test with the reason it gave; on failure, the whole output of
# each failed test first.
#   ctest-summary.sh TREE JOBS LOG [STARTED]
# STARTED, the epoch second at which the run began (before its builds), adds
# the time in all.
set -uo pipefail
tree=$1 jobs=$2 log=$3 started=${4:-}
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT

(cd "$tree" && ctest --output-on-failure -j "$jobs") >"$out" 2>&1
status=$?
cat "$out" >>"$log"

total=$(sed -nE 's/^[0-9]+% tests passed, [0-9]+ tests? failed out of ([0-9]+)$/\1/p' "$out")
seconds=$(sed -nE 's/^Total Test time \(real\) = *([0-9.]+) sec$/\1/p' "$out")
if [[ -z "$total" || -z "$seconds" ]]; then
  cat "$out"
  echo "ctest gave no summary; the whole log: $log"
  exit 1
fi
# The names in ctest's closing lists: "<tab>  12 - name (Reason)".
listed() { sed -n "/^$1/,/^\$/p" "$out" | sed -nE 's/^[[:space:]]+[0-9]+ - (.*) \([^()]*\)$/\1/p'; }
mapfile -t failed < <(listed 'The following tests FAILED:')
mapfile -t skipped < <(listed 'The following tests did not run:')

# The record of one test in ctest's own log: its command, output and outcome.
record() {
  awk -v name="$1" '
    !on && /^[0-9]+\/[0-9]+ Testing: / && substr($0, index($0, "Testing: ") + 9) == name { on = 1 }
    on { print }
    on && index($0, "\"" name "\" time elapsed: ") == 1 { exit }
  ' "$tree/Testing/Temporary/LastTest.log"
}
# Why a test skipped: the message after Google Test's "Skipped", else the
# last line the test wrote.
reason() {
  record "$1" | awk '
    /^<end of output>$/ { out = 0 }
    out && /: Skipped$/ { why = ""; inskip = 1; next }
    out && inskip && /^\[  SKIPPED \]/ { inskip = 0; found = 1 }
    out && inskip { why = why (why == "" ? "" : " ") $0 }
    out && !found && NF { last = $0 }
    /^Output:$/ { out = 1; getline }
    END {
      if (found && why == "") why = "(no reason given)"
      print (found ? why : (last == "" ? "(no reason given)" : last))
    }
  '
}

for name in "${failed[@]}"; do
  echo "=== $name failed:"
  record "$name"
done
passed=$((total - ${#failed[@]} - ${#skipped[@]}))
line="$passed tests passed in $(LC_ALL=C printf '%.1f' "$seconds") s"
[[ -z "$started" ]] || line+=", $(($(date +%s) - started)) s in all with the builds"
if ((${#failed[@]} > 0)); then
  line="${#failed[@]} of $total tests FAILED: ${failed[*]}; $line"
fi
echo "$line"
if ((${#skipped[@]} > 0)); then
  echo "${#skipped[@]} skipped:"
  for name in "${skipped[@]}"; do
    echo "  $name: $(reason "$name")"
  done
fi
if ((status != 0)); then
  echo "The whole log: $log"
  exit 1
fi

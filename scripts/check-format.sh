#!/usr/bin/env bash
# Checks that every tracked C++ file is as clang-format 14 leaves it with the
# repository's .clang-format.  Names each file that is not, with the first
# lines clang-format would change, and exits 1; 2 when the check cannot run.
#   check-format.sh [FILE...]      (default: every tracked .cpp and .h file)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
format=clang-format-14

if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format is not installed (scripts/install-deps.sh lint installs it)" >&2
  exit 2
fi
if (($# > 0)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

out=$(mktemp) || exit 2
trap 'rm -f "$out"' EXIT
if "$format" --dry-run -Werror "${files[@]}" >"$out" 2>&1; then
  echo "check-format: the ${#files[@]} C++ files are as clang-format 14 leaves them"
  exit 0
fi
# Each place: "FILE:LINE:COLUMN: error: code should be clang-formatted".
mapfile -t unformatted < <(sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1/p' "$out" | sort -u)
if ((${#unformatted[@]} == 0)); then
  cat "$out"
  echo "check-format: $format failed" >&2
  exit 2
fi
head -n 30 "$out"
printf 'check-format: not formatted (clang-format-14 -i FILE):\n' >&2
printf '  %s\n' "${unformatted[@]}" >&2
exit 1

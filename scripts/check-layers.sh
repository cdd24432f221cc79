#!/usr/bin/env bash
# Checks that every floor of src/ includes only its own floor and those
# below it, that curses is included by the curses backend alone, and that
# no product code includes the test fakes.
#   check-layers.sh [SOURCE_ROOT]     (default: the repository this script is in)
# Prints each offending include and exits 1 when there is any.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# Each floor and the floors it may include, its own among them.
declare -A allowed=(
  [base]="base"
  [platform]="base platform"
  [terminal]="base platform terminal"
  [lexicon]="base platform terminal lexicon"
  [morphology]="base platform terminal lexicon morphology"
  [lineedit]="base platform terminal lineedit"
  [modes]="base platform terminal lexicon morphology lineedit modes"
  [app]="base platform terminal lexicon morphology lineedit modes app"
)

status=0
complain() {
  echo "$1"
  status=1
}

for floor in "${!allowed[@]}"; do
  [[ -d "$root/src/$floor" ]] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[^"]*"([^"/]+)\/.*$/\1/' <<<"$rest")
    [[ " ${allowed[$floor]} " == *" $target "* ]] && continue
    complain "${file#"$root"/}:$line: the $floor floor includes a file of '$target'"
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$root/src/$floor")
done

# Folders under src/ that are not floors would escape the check above.
for dir in "$root"/src/*/; do
  name=$(basename "$dir")
  [[ -n "${allowed[$name]+set}" ]] || complain "src/$name: not a floor of the layer map"
done

while IFS= read -r hit; do
  [[ "${hit%%:*}" == "$root/src/terminal/curses_console.cpp" ]] && continue
  # The screen benchmark's floor is a minimal curses program, and nothing more.
  [[ "${hit%%:*}" == "$root/bench/curses_floor.c" ]] && continue
  complain "${hit#"$root"/}: only src/terminal/curses_console.cpp may include curses"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]n?cursesw?/?[a-z]*\.h[>"]' "$root/src" "$root/tools" \
           "$root/bench" 2>/dev/null)

while IFS= read -r hit; do
  complain "${hit#"$root"/}: product code includes a test fake"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"support/' "$root/src" "$root/tools" "$root/bench" \
           2>/dev/null)

exit $status

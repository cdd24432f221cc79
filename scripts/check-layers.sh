#!/usr/bin/env bash
# Checks that every floor of src/ includes and links only its own floor and
# those below it, that tools/, bench/ and fuzz/ keep to the floors they may
# use, that curses is included by the curses backend alone, and that no
# product code includes the test fakes.
#   check-layers.sh [SOURCE_ROOT]     (default: the repository this script is in)
# Prints each offending include or link (file:line, the floor, what it
# reaches) and exits 1 when there is any.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# Each floor and what it may use, its own floor among them.  A floor that
# has no folder yet simply has nothing to check.
floors='
base: base
platform: platform base
terminal: terminal platform base
lexicon: lexicon platform base
morphology: morphology lexicon platform base
words: words morphology lexicon platform base
lineedit: lineedit terminal platform base
modes: modes lineedit morphology lexicon terminal platform base
app: app modes lineedit words morphology lexicon terminal platform base
cli: cli words morphology lexicon platform base
web: web words lexicon platform base
'
# The folders outside src/: the CLI's main and the dictionary converter,
# the benchmarks, and the fuzz targets, which drive the whole program and
# share the tests' fakes ("support").
outside='
tools: cli words morphology lexicon platform base
bench: words cli morphology lexicon lineedit terminal platform base
fuzz: app modes lineedit cli words morphology lexicon terminal platform base support
'

status=0

# Folders under src/ that are not floors would escape the check below.
for dir in "$root"/src/*/; do
  [[ -d $dir ]] || continue
  name=$(basename "$dir")
  grep -q "^$name:" <<<"$floors" || {
    echo "src/$name: not a floor of the layer map"
    status=1
  }
done

trees=()
for tree in src tools bench fuzz; do [[ -d "$root/$tree" ]] && trees+=("$root/$tree"); done
[[ ${#trees[@]} -gt 0 ]] || exit $status

# One pass over every include line and every CMake line that names a kv_
# target.
{
  grep -rnIE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' --include='*.cpp' \
    --include=CMakeLists.txt '^[[:space:]]*#[[:space:]]*include|kv_[a-z]' "${trees[@]}" || true
} |
  awk -v root="$root/" -v floors="$floors" -v outside="$outside" '
    function load(text, into,    lines, n, i, parts) {
      n = split(text, lines, "\n")
      for (i = 1; i <= n; ++i) {
        if (split(lines[i], parts, ":") < 2) continue
        into[parts[1]] = " " parts[2] " "
      }
    }
    function may(scope, what) { return index(allowed[scope], " " what " ") > 0 }
    function complain(text) { print text; bad = 1 }
    BEGIN {
      load(floors, allowed)
      load(floors, isFloor)
      load(outside, allowed)
      product["src"] = product["tools"] = product["bench"] = 1
    }
    {
      # path:line:text, the path relative to the root
      first = index($0, ":")
      path = substr($0, 1, first - 1)
      rest = substr($0, first + 1)
      second = index(rest, ":")
      line = substr(rest, 1, second - 1)
      text = substr(rest, second + 1)
      rel = substr(path, length(root) + 1)
      split(rel, parts, "/")
      top = parts[1]
      if (top == "src") {
        scope = parts[2]
        if (!(scope in isFloor)) next  # not a floor: named above
        who = "the " scope " floor"
      } else {
        scope = top
        who = "the " top " folder"
      }
      where = rel ":" line ": " who

      if (parts[length(parts)] == "CMakeLists.txt") {
        if (text ~ /^[[:space:]]*#/) next
        while (match(text, /kv_[a-z_]+/)) {
          target = substr(text, RSTART, RLENGTH)
          text = substr(text, RSTART + RLENGTH)
          of = substr(target, 4)
          if (of == "curses") of = "terminal"
          if ((of in isFloor) && !may(scope, of)) complain(where " links " target ", a target of \047" of "\047")
        }
        next
      }

      if (text !~ /^[[:space:]]*#[[:space:]]*include/) next
      if (match(text, /[<"]n?cursesw?\/?[a-z]*\.h[>"]/)) {
        # The floor of the screen benchmark is a minimal curses program.
        if (rel != "src/terminal/curses_console.cpp" && rel != "bench/curses_floor.c")
          complain(where " includes " substr(text, RSTART, RLENGTH) \
                   ": only src/terminal/curses_console.cpp may include curses")
        next
      }
      if (!match(text, /"[^"\/]+\/[^"]*"/)) next
      included = substr(text, RSTART, RLENGTH)
      of = substr(included, 2, index(included, "/") - 2)
      if (of == "support" && (top in product)) {
        complain(where " includes " included ": product code includes a test fake")
      } else if (!may(scope, of)) {
        complain(where " includes " included ", a file of \047" of "\047")
      }
    }
    END { exit bad }
  ' || status=1

exit $status

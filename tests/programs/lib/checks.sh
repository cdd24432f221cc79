# The checks that the program tests share.
#   source lib/checks.sh; ...; fail "what went wrong"; ...; finish_checks "what passed"
# or, for a test that counts its checks: expect_eq ...; ...; finish_counted

failures=0
checks=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Ends the test: non-zero when any check failed, else the given summary.
finish_checks() {
  if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "$*"
  exit 0
}

# Ends a test that counted its checks, with the line CI reads.
finish_counted() {
  echo "$((checks - failures)) passed, $failures failed"
  ((failures == 0))
  exit
}

# expect_eq WHAT ACTUAL EXPECTED
expect_eq() {
  checks=$((checks + 1))
  [[ "$2" == "$3" ]] || fail "$1: expected [$3], got [$2]"
}

# require_built FILE...: the test cannot run without these; it fails at once.
require_built() {
  local file
  for file in "$@"; do
    [[ -e "$file" ]] || { echo "FAIL: $file is not built"; exit 1; }
  done
}

# row SCREEN ROW: one row of a captured screen.
row() { sed -n "$2p" <<<"$1"; }

# expect_row SCREEN ROW TEXT: the row of a captured screen reads TEXT
# (capture-pane drops trailing blanks).
expect_row() {
  local got
  checks=$((checks + 1))
  got=$(row "$1" "$2")
  [[ "$got" == "$3" ]] || fail "row $2 is '$got', expected '$3'"
}

# expect_row_matches SCREEN ROW REGEX
expect_row_matches() {
  local got
  checks=$((checks + 1))
  got=$(row "$1" "$2")
  [[ "$got" =~ $3 ]] || fail "row $2 is '$got', which does not match '$3'"
}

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

# release_tree_or_skip ARG: the tests that install what ships take a Release
# tree; "none" (the tests were configured without one) skips them.
release_tree_or_skip() {
  [[ "$1" != none ]] && return 0
  echo "skipped: no Release tree to install from (make test names build/release; else -DKV_RELEASE_TREE=DIR)"
  exit 77
}

# A test that installs from a tree sets aside the manifest that a real
# make install left there (make uninstall reads it), and puts it back when it
# ends:  keep_install_manifest TREE WORK; ...; restore_install_manifest
keep_install_manifest() {
  kept_manifest=$1/install_manifest.txt
  kept_manifest_copy=$2/kept_install_manifest.txt
  rm -f "$kept_manifest_copy"
  [[ ! -f "$kept_manifest" ]] || cp -p "$kept_manifest" "$kept_manifest_copy"
}
restore_install_manifest() {
  [[ -n "${kept_manifest:-}" ]] || return 0
  if [[ -f "$kept_manifest_copy" ]]; then
    mv -f "$kept_manifest_copy" "$kept_manifest"
  else
    rm -f "$kept_manifest"
  fi
}

# tree_builds_page TREE: the tree was configured to build the page (its
# option on and emscripten found), so that it installs the page too.
tree_builds_page() {
  grep -q '^KV_PAGE:BOOL=ON$' "$1/CMakeCache.txt" 2>/dev/null &&
    grep '^KV_EMCMAKE:FILEPATH=' "$1/CMakeCache.txt" | grep -qv NOTFOUND
}

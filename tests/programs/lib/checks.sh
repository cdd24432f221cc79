# The counting of failed checks that the program tests share.
#   source lib/checks.sh; ...; fail "what went wrong"; ...; finish_checks "what passed"

failures=0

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

#!/usr/bin/env bash
# A RAFDATA.ENG in the current directory that another user owns, in a
# directory every user may write to, is not read by either program: each
# names the file and the --dict that reads it all the same, and stops before
# anything is read or the terminal is touched.  Its own file, root's, or one
# in a directory only its owner writes to is read as ever.  Needs root, to
# give the file to another user (nobody).
#   planted_dictionary_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
program="$BUILD_DIR/korvantelix"
require_built "$cli" "$program"
other=$(id -u nobody 2>/dev/null) || { echo "skipped: no user nobody"; exit 77; }
[[ $(id -u) == 0 ]] || { echo "skipped: giving a file to another user needs root"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_planted.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
shared=$work/shared
mkdir "$shared" && cp "$SOURCE_DIR/data/RAFDATA.ENG" "$shared/" || exit 1
cd "$shared" || exit 1
file="$shared/RAFDATA.ENG"
tab=$'\t'
gerzda="gerzda${tab}ger zda${tab}DOG + NEST${tab}gerku + zdani"

refused() {
  printf '%s: %s: not read, as another user may have put it there: owned by uid %s in a directory every user may write to\n%s: to read it all the same: --dict %s' \
    "$1" "$file" "$other" "$1" "$file"
}

# check LABEL: both programs refuse the file as it stands.
check_refused() {
  local label=$1 status
  "$cli" split gerzda >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 ]] || fail "$label: korvantelix-cli status $status, expected 2"
  [[ ! -s "$work/out" ]] || fail "$label: korvantelix-cli wrote $(cat "$work/out")"
  [[ "$(cat "$work/err")" == "$(refused korvantelix-cli)" ]] || fail "$label: korvantelix-cli said $(cat "$work/err")"
  "$program" </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 1 ]] || fail "$label: korvantelix status $status, expected 1"
  [[ "$(cat "$work/err")" == "$(refused korvantelix)" ]] || fail "$label: korvantelix said $(cat "$work/err")"
}

# check_read LABEL: the CLI reads it, and the full-screen program goes on
# past the dictionary to the terminal it has not got.
check_read() {
  local label=$1
  [[ "$("$cli" split gerzda 2>&1)" == "$gerzda" ]] || fail "$label: korvantelix-cli does not read it"
  "$program" </dev/null >/dev/null 2>"$work/err"
  grep -q "not read" "$work/err" && fail "$label: korvantelix refuses it: $(cat "$work/err")"
}

chmod 777 "$shared"
chown nobody "$file"
check_refused "another's file, a directory all may write to"
chmod 1777 "$shared"
check_refused "the same, the directory sticky"
[[ "$("$cli" --dict "$file" split gerzda 2>&1)" == "$gerzda" ]] || fail "--dict does not read it all the same"
[[ "$(KORVANTELIX_DICT=$file "$cli" split gerzda 2>&1)" == "$gerzda" ]] || fail "KORVANTELIX_DICT does not read it"

chown root "$file"
check_read "root's file"
chmod 755 "$shared"
chown nobody "$file"
check_read "another's file in a directory only its owner writes to"

# A link of another user's to root's file is refused for the link.
chmod 777 "$shared"
mv "$file" "$work/root.eng" && chown root "$work/root.eng"
ln -s "$work/root.eng" "$file" && chown -h nobody "$file"
check_refused "another's link to root's file"

finish_checks "ok: another user's dictionary in a shared current directory is refused by both programs"

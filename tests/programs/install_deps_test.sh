#!/usr/bin/env bash
# scripts/install-deps.sh against a stand-in apt-get and dpkg-query: nothing
# said when nothing is missing; one line when the missing packages install,
# apt-get's and dpkg's own lines kept back; those lines and the failure when
# they do not.
#   install_deps_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_deps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package is installed but those named in $work/missing.
cat >"$work/bin/dpkg-query" <<'SH'
#!/bin/sh
for last; do :; done
grep -qx "$last" "$KV_FAKE/missing" || echo "install ok installed"
SH
# apt-get says what apt-get says, records its calls, and fails when told to.
cat >"$work/bin/apt-get" <<'SH'
#!/bin/sh
echo "$*" >>"$KV_FAKE/calls"
echo "Selecting previously unselected package scdoc."
echo "debconf: delaying package configuration, since apt-utils is not installed" >&2
[ ! -f "$KV_FAKE/apt-fails" ]
SH
# For a user who is not root: sudo that may run anything.
cat >"$work/bin/sudo" <<'SH'
#!/bin/sh
[ "$1" = -n ] && shift
exec "$@"
SH
chmod +x "$work/bin/"*
deps() {
  : >"$work/calls"
  out=$(env PATH="$work/bin:$PATH" KV_FAKE="$work" bash "$SOURCE_DIR/scripts/install-deps.sh" run 2>&1)
  status=$?
}

: >"$work/missing"
deps
[[ "$status" == 0 && -z "$out" && ! -s "$work/calls" ]] || fail "nothing missing: status $status, said [$out]"

printf '%s\n' scdoc cmake >"$work/missing"
deps
[[ "$status" == 0 ]] || fail "packages installed: status $status"
[[ "$out" == "Installing the missing packages cmake scdoc" ]] || fail "packages installed: said [$out]"
grep -q "^install .*cmake scdoc$" "$work/calls" || fail "apt-get was not asked for them: $(cat "$work/calls")"

touch "$work/apt-fails"
deps
[[ "$status" == 1 ]] || fail "apt-get failing: status $status"
grep -q "^Selecting previously unselected package scdoc.$" <<<"$out" && grep -q "^debconf: " <<<"$out" ||
  fail "apt-get failing: its lines are not shown: [$out]"
[[ "$(tail -1 <<<"$out")" == "Installing cmake scdoc failed (above: what apt-get said)" ]] ||
  fail "apt-get failing: the last line is [$(tail -1 <<<"$out")]"

finish_checks "ok: install-deps quiet when it succeeds, apt-get's lines when it fails"

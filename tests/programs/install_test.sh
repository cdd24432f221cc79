#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: the files land where they should,
# the installed programs run from an unrelated directory (the full-screen one
# to its menu and out, the CLI on words of gismu and cmavo, --cmavo past a
# dictionary in the current directory), the manual pages render without a warning, the install still
# works once moved, and the uninstall step takes everything away again.
#   install_test.sh RELEASE_TREE SOURCE_DIR
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
release_tree_or_skip "$1"
BUILD_DIR=$(cd "$1" && pwd) || exit 1
require_built "$BUILD_DIR/korvantelix" "$BUILD_DIR/korvantelix-cli"
term_require_tmux
for tool in man groff; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh test installs it)"; exit 1; }
done

work=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/kv_install.XXXXXX")" && pwd -P) || exit 1
trap 'term_cleanup; restore_install_manifest; rm -rf "$work"' EXIT
keep_install_manifest "$BUILD_DIR" "$work"
dest="$work/dest"
prefix=/opt/kv-test
root="$dest$prefix"
mkdir -p "$work/elsewhere"

install_into() {
  DESTDIR="$1" cmake --install "$BUILD_DIR" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install failed"; exit 1; }
}
install_into "$dest"

# --- what lands where ------------------------------------------------------------
expected_files="bin/korvantelix
bin/korvantelix-cli
share/doc/korvantelix/README.md
share/doc/korvantelix/changelog.gz
share/doc/korvantelix/copyright
share/korvantelix/GLOSSARY.ENG
share/korvantelix/RAFDATA.ENG
share/korvantelix/gismu/RAFDATA.ENG
share/man/man1/korvantelix-cli.1.gz
share/man/man1/korvantelix.1.gz"
# The page comes along from a tree that built it (where emscripten is installed).
page_files="app.js engine.js index.html korvantelix-data.js korvantelix-engine.js style.css"
if tree_builds_page "$BUILD_DIR"; then
  expected_files=$(printf '%s\n' "$expected_files" $(printf 'share/korvantelix/web/%s ' $page_files) | sort)
fi
files=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
[[ "$files" == "$expected_files" ]] || fail "installed files:
$files
expected:
$expected_files"
[[ -z "$(find "$dest" -mindepth 1 -maxdepth 1 ! -name opt)" ]] || fail "something installed outside the prefix"
cmp -s "$root/share/korvantelix/RAFDATA.ENG" "$SOURCE_DIR/data/RAFDATA.ENG" || fail "the installed dictionary differs"
cmp -s "$root/share/korvantelix/GLOSSARY.ENG" "$SOURCE_DIR/data/GLOSSARY.ENG" || fail "the installed glossary differs"
cmp -s "$root/share/doc/korvantelix/README.md" "$SOURCE_DIR/README.md" || fail "the installed README differs"
for program in korvantelix korvantelix-cli; do
  [[ -x "$root/bin/$program" ]] || fail "$program is not executable"
done
# Every file the installed page names is installed beside it.
if [[ -f "$root/share/korvantelix/web/index.html" ]]; then
  for named in $(grep -oE '(src|href)="[^"#?:]+"' "$root/share/korvantelix/web/index.html" | sed 's/^[a-z]*="//; s/"$//'); do
    [[ -f "$root/share/korvantelix/web/$named" ]] || fail "the installed page names $named, which is not installed"
  done
fi

# --- the manual pages render, with no warning --------------------------------------
for page in korvantelix korvantelix-cli; do
  file="$root/share/man/man1/$page.1.gz"
  warnings=$( { zcat "$file" | groff -ww -b -z -man -Tutf8; } 2>&1)
  [[ -z "$warnings" ]] || fail "$page.1: groff warns: $warnings"
  text=$(MANWIDTH=80 man --warnings=all -l "$file" 2>"$work/man.err")
  [[ ! -s "$work/man.err" ]] || fail "$page.1: man warns: $(cat "$work/man.err")"
  for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
    grep -q "^$heading" <<<"$text" || fail "$page.1 has no $heading section"
  done
  grep -q -- "--dict FILE" <<<"$text" || fail "$page.1 does not tell of --dict"
done
MANWIDTH=80 man -l "$root/share/man/man1/korvantelix-cli.1.gz" 2>/dev/null | grep -q -- "--cmavo" ||
  fail "korvantelix-cli.1 does not tell of --cmavo"

# --- the installed programs, run from an unrelated directory ---------------------------
term_start s "$work/elsewhere" env -u KORVANTELIX_DICT "$root/bin/korvantelix"
if term_wait_for s "Hit any key to continue"; then
  term_keys s Enter
  if term_wait_for s "Enter your choice:"; then
    term_keys s q
    status=$(term_wait_exit s 10) || status=none
    [[ "$status" == 0 ]] || fail "installed korvantelix: status $status after q"
  else
    fail "the installed korvantelix shows no menu"
  fi
else
  fail "the installed korvantelix shows no title screen"
fi
term_stop s

split_line=$(printf 'gerzda\tger zda\tDOG + NEST')
out=$(cd "$work/elsewhere" && env -u KORVANTELIX_DICT "$root/bin/korvantelix-cli" split gerzda 2>&1)
[[ "$out" == "$split_line"$'\t'* ]] || fail "installed korvantelix-cli split gerzda: [$out]"

# The installed default holds the cmavo: sel is the rafsi of the cmavo se.
# --cmavo takes it even where the current directory holds another
# dictionary; the gismu alone are installed for --dict to name.
out=$(cd "$work/elsewhere" && env -u KORVANTELIX_DICT "$root/bin/korvantelix-cli" split "selca'u" 2>&1)
[[ "$out" == "selca'u"$'\t'"sel ca'u"$'\t'* ]] || fail "installed korvantelix-cli split selca'u: [$out]"
mkdir "$work/own" && sed 's/^\(gerku .\{24\}\)dog/\1dogs/' "$SOURCE_DIR/data/RAFDATA.ENG" >"$work/own/RAFDATA.ENG"
out=$(cd "$work/own" && env -u KORVANTELIX_DICT "$root/bin/korvantelix-cli" split gerzda 2>&1)
[[ "$out" == "$(printf 'gerzda\tger zda\tDOGS + NEST\t')"* ]] || fail "korvantelix-cli in a folder of its own dictionary: [$out]"
out=$(cd "$work/own" && "$root/bin/korvantelix-cli" --cmavo split gerzda "selca'u" 2>&1)
[[ "$out" == "$split_line"$'\t'*$'\n'"selca'u"$'\t'"sel ca'u"$'\t'* ]] || fail "installed korvantelix-cli --cmavo: [$out]"
out=$(cd "$work/elsewhere" && "$root/bin/korvantelix-cli" --dict "$root/share/korvantelix/gismu/RAFDATA.ENG" split "selca'u" 2>&1)
[[ "$out" == "selca'u"$'\t'error$'\t''Cannot find "sel" in the dictionary'* ]] ||
  fail "installed korvantelix-cli on the gismu alone: [$out]"

# --- uninstall takes away what was installed, and the program's own folders ------------
DESTDIR="$dest" cmake -DMANIFEST="$BUILD_DIR/install_manifest.txt" -P "$SOURCE_DIR/cmake/uninstall.cmake" >/dev/null 2>"$work/err" ||
  fail "uninstall failed: $(cat "$work/err")"
left=$(cd "$dest" && find . -mindepth 1 \( -type f -o -name korvantelix \) | sort)
[[ -z "$left" ]] || fail "left after uninstall: $left"
# Once more, through make: nothing is left to take away, and that is no failure.
out=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -C "$SOURCE_DIR" uninstall RELEASE_DIR="$BUILD_DIR" DESTDIR="$dest" 2>&1)
status=$?
[[ "$status" == 0 && "$out" == "Nothing to uninstall: "* && "$(wc -l <<<"$out")" == 1 ]] ||
  fail "make uninstall a second time: status $status, said [$out]"

# --- a moved install still finds its dictionary ---------------------------------------
install_into "$work/dest2"
rm -f "$BUILD_DIR/install_manifest.txt"
mv "$work/dest2$prefix" "$work/moved"
out=$(cd "$work/elsewhere" && env -u KORVANTELIX_DICT "$work/moved/bin/korvantelix-cli" split gerzda 2>&1)
[[ "$out" == "$split_line"$'\t'* ]] || fail "a moved install: [$out]"

finish_checks "ok: installed files, manual pages, the installed programs, a moved install, uninstall"

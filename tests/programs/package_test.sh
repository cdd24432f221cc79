#!/usr/bin/env bash
# The Debian package that `make deb` builds, made here with cpack from a
# Release tree: its files under /usr, and its control fields with the libraries it
# needs declared, and nothing lintian calls an error or a warning.
#   package_test.sh RELEASE_TREE SOURCE_DIR
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
release_tree_or_skip "$1"
BUILD_DIR=$(cd "$1" && pwd) || exit 1
require_built "$BUILD_DIR/korvantelix" "$BUILD_DIR/korvantelix-cli"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh test installs it)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kv_package.XXXXXX") || exit 1
trap 'restore_install_manifest; rm -rf "$work"' EXIT
keep_install_manifest "$BUILD_DIR" "$work"

# gzip instead of xz: the same package, made in a third of the time.
(cd "$BUILD_DIR" && cpack -G DEB -B "$work" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip) >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack failed"; exit 1; }
version=$(sed -n 's/^project(korvantelix VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")
deb=("$work"/korvantelix_"$version"_*.deb)
[[ -f "${deb[0]}" ]] || { echo "FAIL: no korvantelix_${version}_*.deb in $(ls "$work")"; exit 1; }

# --- the files -------------------------------------------------------------------
files=$(dpkg-deb -c "${deb[0]}" | awk '$1 !~ /^d/ {print $6}' | sort)
expected="./usr/bin/korvantelix
./usr/bin/korvantelix-cli
./usr/share/doc/korvantelix/README.md
./usr/share/doc/korvantelix/changelog.gz
./usr/share/doc/korvantelix/copyright
./usr/share/korvantelix/GLOSSARY.ENG
./usr/share/korvantelix/RAFDATA.ENG
./usr/share/korvantelix/gismu/RAFDATA.ENG
./usr/share/lintian/overrides/korvantelix
./usr/share/man/man1/korvantelix-cli.1.gz
./usr/share/man/man1/korvantelix.1.gz"
# The page comes along from a tree that built it (where emscripten is installed).
if tree_builds_page "$BUILD_DIR"; then
  for file in app.js engine.js index.html korvantelix-data.js korvantelix-engine.js style.css; do
    expected=$(printf '%s\n./usr/share/korvantelix/web/%s' "$expected" "$file")
  done
  expected=$(sort <<<"$expected")
fi
[[ "$files" == "$expected" ]] || fail "package files:
$files
expected:
$expected"
# Everything root's, programs executable, data and documents not.
dpkg-deb -c "${deb[0]}" | awk '$2 != "root/root" {print "not root'"'"'s: " $6}' | grep . && fail "files not owned by root"
modes=$(dpkg-deb -c "${deb[0]}" | awk '$1 !~ /^d/ {print $1, $6}')
grep -q '^-rwxr-xr-x ./usr/bin/korvantelix$' <<<"$modes" || fail "korvantelix is not mode 755"
grep '/share/' <<<"$modes" | grep -v '^-rw-r--r-- ' && fail "a shared file is not mode 644"

# --- the control fields -----------------------------------------------------------------
field() { dpkg-deb -f "${deb[0]}" "$1"; }
[[ "$(field Package)" == korvantelix ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
[[ "$(field Section)" == education && "$(field Priority)" == optional ]] ||
  fail "Section/Priority: $(field Section)/$(field Priority)"
depends=$(field Depends)
for library in libc6 libncursesw6 libstdc++6; do
  [[ ", $depends," == *", $library ("* ]] || fail "Depends does not name $library: $depends"
done
# What the package carries is what ships: no sanitizer's runtime.
[[ "$depends" != *libasan* && "$depends" != *libubsan* ]] || fail "Depends names a sanitizer's runtime: $depends"
description=$(field Description)
[[ "$(head -1 <<<"$description")" == "drills and tools for the compound words (lujvo) of lojban" ]] ||
  fail "Description's synopsis: $(head -1 <<<"$description")"
(($(wc -l <<<"$description") > 2)) || fail "no long description"

# --- lintian: errors and warnings fail; its notes are left to a person ---------------
# Its one override is for the static link of korvantelix-cli, which must still be one.
dpkg-deb -x "${deb[0]}" "$work/files"
readelf -l "$work/files/usr/bin/korvantelix-cli" | grep -q 'Requesting program interpreter' &&
  fail "korvantelix-cli is linked dynamically, which the package's lintian override says it is not"
lintian --fail-on error,warning "${deb[0]}" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"

finish_checks "ok: the package's files, control fields and lintian"

#!/usr/bin/env bash
# Installs the Debian packages the build needs and the machine lacks.
#   install-deps.sh run      what building, running and installing the programs needs
#   install-deps.sh deb      that, plus dpkg-dev for the Debian package
#   install-deps.sh test     all of that, plus what the tests and benchmarks need
#   install-deps.sh fuzz     the test packages, plus clang, libFuzzer and llvm-cov for the fuzz targets
#   install-deps.sh bench    the test packages, plus what the whole-process comparisons need
#   install-deps.sh web      what the page needs: emscripten (and node) to build it, chromium
#                            and npm to test it
#   install-deps.sh lint     the test packages, plus clang-tidy and clang-format
# Every other set tries the page's packages as well: where they cannot be
# installed, the page is neither built nor tested, and the rest goes on.
set -euo pipefail

# scdoc makes the manual pages, which every build of the release tree has,
# so that a later "make install" finds them there.
want=(cmake make g++ libncurses-dev nlohmann-json3-dev scdoc)
case "${1:-run}" in
  deb) want+=(dpkg-dev) ;;
  # man-db and groff-base check that the manual pages render, lintian the package.
  test | fuzz | bench | lint) want+=(dpkg-dev man-db groff-base lintian) ;;
esac
if [[ "${1:-run}" == test || "${1:-run}" == fuzz || "${1:-run}" == bench || "${1:-run}" == lint ]]; then
  # lojban-common gives the word list the dictionary is made from; tmux
  # drives the program in a real terminal.
  want+=(libgtest-dev libgmock-dev libbenchmark-dev tmux lojban-common)
fi
if [[ "${1:-run}" == fuzz ]]; then
  # llvm-14 gives llvm-profdata-14, llvm-cov-14 and llvm-cxxfilt-14 for make fuzz-coverage.
  want+=(clang-14 libclang-rt-14-dev llvm-14 python3)
fi
# The engine becomes WebAssembly for the page with Debian's emscripten, which
# runs on node; a node from elsewhere (with its own npm) serves as well.
page=(emscripten)
command -v node >/dev/null 2>&1 || page+=(nodejs)
# chromium runs the page in its tests; npm brings the tests' two packages,
# pinned by tests/web/package-lock.json.
page_tests=()
if [[ "${1:-run}" == test || "${1:-run}" == web ]]; then
  page_tests=(chromium)
  command -v npm >/dev/null 2>&1 || page_tests+=(npm)
fi
if [[ "${1:-run}" == web ]]; then
  want=("${page[@]}" "${page_tests[@]}")
  page=()
  page_tests=()
fi
if [[ "${1:-run}" == lint ]]; then
  # The checks' tree is configured as the tests' is; python3 picks one
  # compile command per file for clang-tidy.
  want+=(clang-tidy-14 clang-format-14 python3)
fi
if [[ "${1:-run}" == bench ]]; then
  # hyperfine times whole processes; GNU time reads their peak memory.
  want+=(hyperfine time git)
fi

# install_missing PACKAGE...: installs those the machine lacks; fails when it cannot.
updated=false
install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0

  echo "Installing the missing packages ${missing[*]}"
  local sudo
  if [[ $(id -u) -eq 0 ]]; then
    sudo=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo=(sudo)
  else
    echo "Cannot install packages without root.  Please run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # apt-get's and dpkg's lines are shown only when they fail.
  local log
  log=$(mktemp) || return 1
  if ! { { [[ $updated == true ]] || "${sudo[@]}" apt-get update -qq; } &&
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } </dev/null >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Installing ${missing[*]} failed (above: what apt-get said)" >&2
    return 1
  fi
  rm -f "$log"
  updated=true
}

install_missing "${want[@]}"
if [[ ${#page[@]} -gt 0 ]] && ! install_missing "${page[@]}"; then
  echo "The page's packages (${page[*]}) cannot be installed: the page is neither built nor tested." >&2
fi
if [[ ${#page_tests[@]} -gt 0 ]] && ! install_missing "${page_tests[@]}"; then
  echo "The page's test packages (${page_tests[*]}) cannot be installed: its tests are skipped." >&2
fi

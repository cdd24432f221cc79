#!/usr/bin/env bash
# Builds the page: the engine as WebAssembly (an emscripten build of this
# tree in BUILD_DIR) and the files of web/, with the dictionary and the
# glossary as a script, all in OUT_DIR, ready to open from file:// or to serve.
#   build-web.sh [BUILD_DIR [OUT_DIR]]    (default: build/web-build, build/web)
# JOBS (default 4) compiles in parallel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/web-build}
out=${2:-$root/build/web}

command -v emcmake >/dev/null 2>&1 ||
  { echo "build-web.sh: emcmake is missing (scripts/install-deps.sh web installs emscripten)" >&2; exit 1; }
# Debian's emscripten finds its JavaScript packages there; a node from
# elsewhere does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The build's own lines only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() { "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "build-web.sh: failed: $*" >&2; exit 1; }; }
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  run emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
run cmake --build "$build" -j "${JOBS:-4}" --target korvantelix-engine

mkdir -p "$out"
# The cmavo dictionary: with it the lujvo of se, nu, na'e ... split as well.
node - "$root/data/RAFDATA.ENG" "$root/data/GLOSSARY.ENG" "$out/korvantelix-data.js" <<'NODE'
const fs = require("fs");
const [dictionary, glossary, target] = process.argv.slice(2);
const text = "\"use strict\";\n// The dictionary and the glossary, as the engine reads them.\n" +
  "globalThis.korvantelixData = {\n  dictionary: " + JSON.stringify(fs.readFileSync(dictionary, "utf8")) +
  ",\n  glossary: " + JSON.stringify(fs.readFileSync(glossary, "utf8")) + "\n};\n";
if (!fs.existsSync(target) || fs.readFileSync(target, "utf8") !== text) fs.writeFileSync(target, text);
NODE
cp -p "$build/korvantelix-engine.js" "$root"/web/*.html "$root"/web/*.css "$root"/web/*.js "$out/"

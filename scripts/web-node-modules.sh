#!/usr/bin/env bash
# Installs the npm packages that drive and check the page (tests/web's
# lockfile pins them) into DIR/node_modules, once for each lockfile, with no
# browser of their own; quiet unless npm fails.
#   web-node-modules.sh DIR
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
lock=$root/tests/web/package-lock.json
cmp -s "$lock" "$dir/installed-lock.json" && exit 0
rm -rf "$dir" && mkdir -p "$dir" && cp "$root/tests/web/package.json" "$lock" "$dir/" || exit 1
if ! (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund) >"$dir/npm.log" 2>&1; then
  cat "$dir/npm.log" >&2
  echo "web-node-modules.sh: npm ci in $dir failed" >&2
  exit 1
fi
cp "$lock" "$dir/installed-lock.json"

#!/usr/bin/env bash
# The page in a real browser: node's test runner drives Debian's chromium
# headless through puppeteer-core (tests/web/*.test.js).  Skipped only when
# the page could not be built here (no emscripten) or chromium is missing;
# the screenshots of its main states are left in BUILD_DIR/web-screenshots.
#   web_page_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
page=$BUILD_DIR/web
if [[ ! -f "$page/index.html" ]]; then
  echo "skipped: the page was not built, emscripten is missing (scripts/install-deps.sh web installs it)"
  exit 77
fi
chromium=${KV_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [[ -z "$chromium" ]]; then
  echo "skipped: no chromium on PATH nor in KV_CHROMIUM (scripts/install-deps.sh web installs it)"
  exit 77
fi
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh web installs it)"; exit 1; }
done
[[ -x "$BUILD_DIR/korvantelix-cli" ]] || { echo "FAIL: $BUILD_DIR/korvantelix-cli is not built"; exit 1; }

# The two npm packages, as the lockfile pins them, installed once per lockfile
# beside the build and never with a browser of their own.
modules=$BUILD_DIR/web-test
if ! cmp -s "$SOURCE_DIR/tests/web/package-lock.json" "$modules/installed-lock.json"; then
  rm -rf "$modules" && mkdir -p "$modules" &&
    cp "$SOURCE_DIR/tests/web/package.json" "$SOURCE_DIR/tests/web/package-lock.json" "$modules/" || exit 1
  if ! (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund) \
    >"$modules/npm.log" 2>&1; then
    cat "$modules/npm.log"
    echo "FAIL: npm ci in $modules"
    exit 1
  fi
  cp "$SOURCE_DIR/tests/web/package-lock.json" "$modules/installed-lock.json"
fi

shots=$BUILD_DIR/web-screenshots
rm -rf "$shots" && mkdir -p "$shots" || exit 1
cd "$SOURCE_DIR/tests/web" || exit 1
KV_PAGE_DIR=$page KV_CHROMIUM=$chromium KV_CLI=$BUILD_DIR/korvantelix-cli KV_SOURCE_DIR=$SOURCE_DIR \
  KV_SHOTS=$shots NODE_PATH=$modules/node_modules \
  node --test --test-reporter=spec ./*.test.js
status=$?
echo "screenshots: $shots"
exit $status

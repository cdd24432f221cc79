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

# The two npm packages, as the lockfile pins them, beside the build.
modules=$BUILD_DIR/web-test
bash "$SOURCE_DIR/scripts/web-node-modules.sh" "$modules" || { echo "FAIL: the page's npm packages"; exit 1; }

shots=$BUILD_DIR/web-screenshots
rm -rf "$shots" && mkdir -p "$shots" || exit 1
cd "$SOURCE_DIR/tests/web" || exit 1
KV_PAGE_DIR=$page KV_CHROMIUM=$chromium KV_CLI=$BUILD_DIR/korvantelix-cli KV_SOURCE_DIR=$SOURCE_DIR \
  KV_SHOTS=$shots NODE_PATH=$modules/node_modules \
  node --test ./*.test.js
status=$?
echo "screenshots: $shots"
exit $status

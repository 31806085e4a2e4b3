#!/usr/bin/env bash
# Runs the browser test: installs puppeteer-core from the committed lock file
# into NODE_DIR (npm ci, never a browser download) and plays SITE_DIR in
# Debian's Chromium. Exits 77 (skipped) only when Chromium is missing.
#   run_browser_test.sh SITE_DIR SHOTS_DIR NODE_DIR [TEST.js ARGS...]
# plays play_test.js, or runs TEST.js (of this folder) with ARGS.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$1" shots="$2" node_dir="$3"
chromium="${HF_CHROMIUM:-/usr/bin/chromium}"
if [ ! -x "$chromium" ]; then
  echo "SKIPPED: no Chromium at $chromium (scripts/install-deps.sh installs Debian's chromium)"
  exit 77
fi
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1
mkdir -p "$node_dir"
# npm ci again only when the lock file changed.
if ! cmp -s "$here/package-lock.json" "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
if [ $# -gt 3 ]; then
  test_js="$4"
  shift 4
  NODE_PATH="$node_dir/node_modules" HF_CHROMIUM="$chromium" exec node "$here/$test_js" "$@"
fi
rm -rf "$shots"
NODE_PATH="$node_dir/node_modules" HF_CHROMIUM="$chromium" exec node "$here/play_test.js" "$site" "$shots"

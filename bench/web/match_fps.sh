#!/usr/bin/env bash
# Frames per second of a level-20 match in the phone build, in headless
# Chromium at a phone's size (915x412, device scale 2.625): on every core,
# then pinned to two. Builds the phone build first unless it is there.
#   bench/web/match_fps.sh [SECONDS]
# HF_SITE: the built page (build-web/site unless told).
# HF_NODE_DIR: where puppeteer-core is installed (the browser test's folder unless told).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-10}"
site="${HF_SITE:-build-web/site}"
[ -f "$site/sw.js" ] || bash scripts/build-web.sh
node_dir="${HF_NODE_DIR:-build-web/tests/browser-node}"
if ! cmp -s tests/web/browser/package-lock.json "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  mkdir -p "$node_dir"
  cp tests/web/browser/package.json tests/web/browser/package-lock.json "$node_dir/"
  (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
export NODE_PATH="$(cd "$node_dir" && pwd)/node_modules"
node bench/web/match_fps.js "$site" "all $(nproc) cores" "$seconds"
if [ "$(nproc)" -ge 2 ]; then
  taskset -c 0,1 node bench/web/match_fps.js "$site" "two cores" "$seconds"
fi

#!/usr/bin/env bash
# The phone build in headless Chromium at a phone's size (915x412, device
# scale 2.625): the time to its first picture cold and warm, then the frame of
# the menu and of level 20 at each preset; on every core, then pinned to two.
# Builds the phone build first unless it is there.
#   bench/web/match_fps.sh [SECONDS]
# HF_SITE: the test build of the page, which has the command hook (build-web/site-test unless told).
# HF_NODE_DIR: where puppeteer-core is installed (the browser test's folder unless told).
# HF_WINDOW_BENCH: the window build's frame benchmark (build/bench/bench_window_frame unless
# told); when it is there, the same match in the window build at the same pixel count is
# measured beside it.
# HF_BENCH_TWO_CORES: the two cores of the two-core runs (0,1 unless told: CI's own measurement).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-10}"
two_cores="${HF_BENCH_TWO_CORES:-0,1}"
site="${HF_SITE:-build-web/site-test}"
[ -f "$site/sw.js" ] || bash scripts/build-web.sh
node_dir="${HF_NODE_DIR:-build-web/tests/browser-node}"
if ! cmp -s tests/web/browser/package-lock.json "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  mkdir -p "$node_dir"
  cp tests/web/browser/package.json tests/web/browser/package-lock.json "$node_dir/"
  (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
export NODE_PATH="$(cd "$node_dir" && pwd)/node_modules"
# On a two-core machine (CI) the run on every core is the two-core run: it is made once.
all="all $(nproc) cores"
[ "$(nproc)" -eq 2 ] && all="two cores"
node bench/web/start_time.js "$site" "$all"
node bench/web/match_fps.js "$site" "$all" "$seconds"
if [ "$(nproc)" -gt 2 ]; then
  taskset -c "$two_cores" node bench/web/start_time.js "$site" "two cores"
  taskset -c "$two_cores" node bench/web/match_fps.js "$site" "two cores" "$seconds"
fi

# The window build beside it: the same level at the medium preset, at the phone's pixel count.
window_bench="${HF_WINDOW_BENCH:-build/bench/bench_window_frame}"
if [ -x "$window_bench" ]; then
  window_fps() {
    local label="$1"
    shift
    HF_BENCH_WINDOW_SIZE=2402x1082 "$@" "$window_bench" --benchmark_filter='BM_WindowLevel20/1/' \
      --benchmark_min_time="$seconds" --benchmark_format=json 2>/dev/null |
      python3 -c 'import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
w, h, med, p99 = b["render_w"], b["render_h"], b["median_ms"], b["p99_ms"]
print(f"web fps window build beside it, {sys.argv[1]}: level 20, {w:.0f}x{h:.0f} 3D in a 2402x1082 window: "
      f"median {med:.1f} ms = {1000 / med:.1f} fps, p99 {p99:.1f} ms")' "$label" ||
      echo "web fps window build beside it, $label: not measured (no window here)"
  }
  window_fps "$all" env
  if [ "$(nproc)" -gt 2 ]; then window_fps "two cores" env LP_NUM_THREADS=2 taskset -c "$two_cores"; fi
fi

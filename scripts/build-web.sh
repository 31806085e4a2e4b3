#!/usr/bin/env bash
# Builds the phone build (WebAssembly, Debian's Emscripten) in build-web/:
# the headless form for node (app/huefire.js) and the browser game (site/).
#   scripts/build-web.sh [extra cmake options]
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's Emscripten finds its JS optimizer's parser (acorn) only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build-web -j"${HF_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Installs what is missing, builds and runs the game. Extra arguments go to huefire.
#   scripts/run.sh --web [--host ADDRESS] [--port N]
# builds the phone build instead and serves it (127.0.0.1:8080 unless told),
# printing the address to open; --host 0.0.0.0 or a LAN address lets a phone
# on the same network open it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  shift
  host=127.0.0.1 port=8080
  while [ $# -gt 0 ]; do
    case "$1" in
      --host) host="$2"; shift 2 ;;
      --port) port="$2"; shift 2 ;;
      *) echo "run.sh --web takes --host ADDRESS and --port N, not $1" >&2; exit 2 ;;
    esac
  done
  bash scripts/build-web.sh
  exec python3 tools/serve_web/serve_web.py build-web/site --host "$host" --port "$port"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target huefire
exec ./build/app/huefire "$@"

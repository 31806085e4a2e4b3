#!/usr/bin/env bash
# Installs every Debian package the build, the tests (clang-format for the
# format check among them) and the window build need.
# Safe to run again: apt skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git python3 openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libssl-dev
  libstb-dev libspng-dev libturbojpeg0-dev zlib1g-dev libsqlite3-dev
  clang libclang-rt-14-dev clang-format lld
  libsdl2-dev libepoxy-dev libglm-dev
  libegl-mesa0 libgl1-mesa-dri
  xvfb xauth xdotool imagemagick fonts-dejavu-core python3-fonttools
  emscripten node-acorn nodejs chromium
)
# npm for the browser test's puppeteer-core; some node builds bring their own.
command -v npm >/dev/null 2>&1 || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y "${missing[@]}"

#!/usr/bin/env bash
# Installs what is missing, checks that the C++ sources are formatted
# (scripts/format.sh --check), builds, and runs every test twice: a normal build
# and one under AddressSanitizer + UndefinedBehaviorSanitizer. Then every fuzz
# harness runs for a short while (its seeds first) and any finding fails; the
# phone build plays its scenarios; last, the speed table is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export SDL_AUDIODRIVER=dummy

# Unformatted code fails at once, before the long builds.
bash scripts/format.sh --check

# Line tables only (HF_LINE_TABLES): stack traces keep their files and lines, the builds take a third less.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_WERROR=ON -DHF_LINE_TABLES=ON
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 600

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHF_SANITIZE=ON -DHF_BUILD_BENCH=OFF -DHF_WERROR=ON -DHF_LINE_TABLES=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure --timeout 900

# Fuzzing: a clang build of its own; every harness for 20 s, side by side.
bash scripts/fuzz.sh --all "${HF_FUZZ_SECONDS:-20}"

# The phone build: its headless form plays the driver scenarios under node,
# and the browser test plays the page in headless Chromium.
if command -v emcc >/dev/null 2>&1; then
  HF_JOBS="$jobs" bash scripts/build-web.sh -DHF_WERROR=ON
  ctest --test-dir build-web -j"$jobs" --output-on-failure --timeout 600
  # The fps benchmark's figures (web.bench.match_fps), which ctest keeps to its log when it passes.
  grep -h "^web fps" build-web/Testing/Temporary/LastTest.log || true
else
  echo "test.sh: the phone build is skipped: no emcc (scripts/install-deps.sh installs Debian's emscripten)"
fi

# The speed table, each figure beside its goal (scripts/bench.sh), last, when the
# machine is quietest. It prints, it does not judge: a missed goal shows its gap
# and where the time goes. Under CI from short runs; scripts/bench.sh alone gives the full table.
if [ -n "${CI:-}" ]; then
  HF_BENCH_SHORT=1 bash scripts/bench.sh build
else
  bash scripts/bench.sh build
fi

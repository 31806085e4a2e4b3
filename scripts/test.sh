#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a normal build
# and one under AddressSanitizer + UndefinedBehaviorSanitizer. Then every fuzz
# harness runs for a short while (its seeds first) and any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export SDL_AUDIODRIVER=dummy

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 600

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHF_SANITIZE=ON -DHF_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure --timeout 900

# Fuzzing: a clang build of its own; the harnesses run side by side.
fuzz_seconds=${HF_FUZZ_SECONDS:-20}
cmake -S . -B build-fuzz -DHF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j"$jobs"
mkdir -p build-fuzz/logs
pids=()
targets=$(bash scripts/fuzz.sh --list)
for target in $targets; do
  HF_FUZZ_NO_BUILD=1 bash scripts/fuzz.sh "$target" "$fuzz_seconds" > "build-fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
i=0
for target in $targets; do
  if wait "${pids[$i]}"; then
    echo "fuzz $target: $(grep -m1 '^Done' "build-fuzz/logs/$target.log" || echo done)"
  else
    echo "fuzz $target: FINDING (build-fuzz/findings/$target/)"
    tail -n 40 "build-fuzz/logs/$target.log"
    failed=1
  fi
  i=$((i + 1))
done
exit $failed

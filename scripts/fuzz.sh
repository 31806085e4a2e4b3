#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, libFuzzer, ASan+UBSan) and runs one:
#   bash scripts/fuzz.sh TARGET SECONDS     e.g. bash scripts/fuzz.sh picture 600
#   bash scripts/fuzz.sh --list             the targets
#   bash scripts/fuzz.sh --all SECONDS      every target at once (CI); logs in build-fuzz/logs/
# New inputs go to build-fuzz/corpus/TARGET, never into the checked-in seeds
# (tests/fuzz/corpus/TARGET); a finding is written to build-fuzz/findings/TARGET/
# and the script exits non-zero. Extra arguments go to libFuzzer (-jobs=4, -dict=...).
set -euo pipefail
cd "$(dirname "$0")/.."
targets=$(cd tests/fuzz && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||' | grep -v '^make_seeds$')
if [ "${1:-}" = "--list" ]; then
  echo "$targets"
  exit 0
fi
build() {
  # A finding's stack trace needs only line tables.
  cmake -S . -B build-fuzz -DHF_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_LINE_TABLES=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ > /dev/null
  cmake --build build-fuzz -j"$(nproc)" --target "$@" > /dev/null
}
if [ "${1:-}" = "--all" ] && [ $# -eq 2 ]; then
  build $(for t in $targets; do echo "fuzz_$t"; done)
  mkdir -p build-fuzz/logs
  pids=()
  for t in $targets; do
    HF_FUZZ_NO_BUILD=1 bash "$0" "$t" "$2" > "build-fuzz/logs/$t.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  i=0
  for t in $targets; do
    if wait "${pids[$i]}"; then
      echo "fuzz $t: $(grep -m1 '^Done' "build-fuzz/logs/$t.log" || echo done)"
    else
      echo "fuzz $t: FINDING, kept in build-fuzz/findings/$t/"
      tail -n 40 "build-fuzz/logs/$t.log"
      failed=1
    fi
    i=$((i + 1))
  done
  exit $failed
fi
if [ $# -lt 2 ] || ! echo "$targets" | grep -qx "$1"; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options] | --all SECONDS | --list; targets:" $targets >&2
  exit 2
fi
target=$1
seconds=$2
shift 2

[ "${HF_FUZZ_NO_BUILD:-}" = 1 ] || build "fuzz_$target"
work=build-fuzz/corpus/$target
findings=build-fuzz/findings/$target
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
binary=build-fuzz/tests/fuzz/fuzz_$target
limits=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/")

# Every seed once, whole: the inputs of past faults stay fixed.
mapfile -t seeds < <(find "tests/fuzz/corpus/$target" -type f | sort)
"$binary" "${limits[@]}" "${seeds[@]}" > "$findings/replay.log" 2>&1 || {
  cat "$findings/replay.log"
  echo "fuzz.sh: a seed of $target fails (see above)" >&2
  exit 1
}

# Large pictures cost a second each to decode; new picture inputs stay smaller.
max_len=131072
[ "$target" = picture ] && max_len=32768
exec "$binary" "$work" "tests/fuzz/corpus/$target" "${limits[@]}" \
  -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 "$@"

// The headless match: frames of a level-20 fight (bench/support/level20_fight.h),
// and how a frame's cost grows with the number of enemies and of paint splats.
// Counters: frames a second, how many times faster than real time (60 frames a
// second), heap allocations per frame (every allocation of the process is
// counted) and the splats the frame really holds.
#include <benchmark/benchmark.h>

#include "support/level20_fight.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace hf {
namespace {

void Measure(benchmark::State& state, int enemies, int splats) {
  bench::Level20Fight fight({.enemies = enemies, .splats = splats});
  long long before = alloc::Count();
  for (auto _ : state) fight.Run(1);
  long long allocations = alloc::Count() - before;
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["splats"] = static_cast<double>(fight.arena().SplatCount());
  if (splats > 0 && fight.arena().SplatCount() < static_cast<size_t>(splats))
    state.SkipWithError("the splats asked for were not kept");
}

void BM_Level20Frame(benchmark::State& state) { Measure(state, 10, 0); }
void BM_FrameByEnemies(benchmark::State& state) { Measure(state, static_cast<int>(state.range(0)), 0); }
void BM_FrameBySplats(benchmark::State& state) { Measure(state, 10, static_cast<int>(state.range(0))); }

BENCHMARK(BM_Level20Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameByEnemies)->ArgName("enemies")->Arg(1)->Arg(5)->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBySplats)->ArgName("splats")->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();

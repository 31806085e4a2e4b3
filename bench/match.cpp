// The headless game in level 20 (ten enemies): the cost of one steady frame (its heap
// allocations too, the once-a-second save's snapshot included), and a whole match played
// by a player who stands still, against the real time it covers.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/instruction_counter.h"
#include "support/level_session.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace hf::bench {
namespace {

constexpr int kLevel = 20;
constexpr int kWarmUpFrames = 120;

void BM_Level20Frame(benchmark::State& state) {
  GameSession session(BenchSessionOptions("frame"));
  EnterLevel(session, kLevel);
  for (int i = 0; i < kWarmUpFrames; ++i) session.RunFrame();
  long long frames = 0;
  long long allocations = 0;
  // The frame that ends a match brings up its end and is not a steady frame: counted apart.
  long long endings = 0, endingAllocations = 0;
  InstructionCounter instructions;
  for (auto _ : state) {
    if (MatchOver()) {
      state.PauseTiming();
      EnterLevel(session, kLevel);
      for (int i = 0; i < kWarmUpFrames; ++i) session.RunFrame();
      state.ResumeTiming();
    }
    alloc::Counting counting;
    instructions.Start();
    session.RunFrame();
    instructions.Stop();
    if (MatchOver()) {
      endingAllocations += counting.Made();
      ++endings;
    } else {
      allocations += counting.Made();
    }
    ++frames;
  }
  if (instructions.Works())
    state.counters["instructions_per_frame"] =
        benchmark::Counter(static_cast<double>(instructions.Count()) / static_cast<double>(frames));
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames - endings));
  if (endings)
    state.counters["allocs_per_match_end"] =
        benchmark::Counter(static_cast<double>(endingAllocations) / static_cast<double>(endings));
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
}
BENCHMARK(BM_Level20Frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// From the level's load to its end (the countdown or the player's health runs out).
void BM_Level20WholeMatch(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session(BenchSessionOptions("match"));
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    EnterLevel(session, kLevel);
    long long played = 0;
    constexpr long long kLimit = 60LL * 60 * 30;  // half an hour of play at most
    while (!MatchOver() && played < kLimit) {
      session.RunFrame();
      ++played;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += static_cast<double>(played) * session.options().stepSeconds;
    frames += played;
    state.PauseTiming();
    session.Shutdown();
    state.ResumeTiming();
  }
  state.counters["match_frames"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  state.counters["times_real_time"] = benchmark::Counter(gameSeconds / wallSeconds);
}
BENCHMARK(BM_Level20WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hf::bench

BENCHMARK_MAIN();

// The headless game in level 20 (ten enemies). First a real fight: the bot
// moves, aims and fires while the enemies fight back (bench/support/level20_fight.h):
// the cost of one steady frame (its heap allocations too, the once-a-second
// save's snapshot included), the frame with 9 and with 10 enemies, and a whole
// mortal fight against the real time it covers. Then the same for a player who
// stands still, as a second row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "support/instruction_counter.h"
#include "support/level20_fight.h"
#include "support/level_session.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace hf::bench {
namespace {

constexpr int kLevel = 20;
constexpr int kWarmUpFrames = 120;
constexpr long long kMatchLimit = 60LL * 60 * 30;  // half an hour of play at most

// Frames one frame at a time, the steady ones counted apart from the frame that ends a match.
struct FrameCounters {
  long long frames = 0, allocations = 0, endings = 0, endingAllocations = 0;
  InstructionCounter instructions;

  template <class Frame, class Over>
  void Measure(Frame&& frame, Over&& isOver) {
    alloc::Counting counting;
    instructions.Start();
    frame();
    instructions.Stop();
    bool over = isOver();
    (over ? endingAllocations : allocations) += counting.Made();
    endings += over;
    ++frames;
  }
  void Report(benchmark::State& state) const {
    if (instructions.Works())
      state.counters["instructions_per_frame"] =
          benchmark::Counter(static_cast<double>(instructions.Count()) / static_cast<double>(frames));
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames - endings)));
    if (endings)
      state.counters["allocs_per_match_end"] =
          benchmark::Counter(static_cast<double>(endingAllocations) / static_cast<double>(endings));
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
  }
};

// The endless fight with `enemies` on the hunt; a fight whose countdown ran out is started again.
void FightFrames(benchmark::State& state, int enemies) {
  auto fight = std::make_unique<Level20Fight>(FightOptions{.enemies = enemies});
  FrameCounters counters;
  for (auto _ : state) {
    if (fight->Over()) {
      state.PauseTiming();
      fight.reset();
      fight = std::make_unique<Level20Fight>(FightOptions{.enemies = enemies});
      state.ResumeTiming();
    }
    counters.Measure([&] { fight->Run(1); }, [&] { return fight->Over(); });
  }
  counters.Report(state);
}

void BM_Level20FightFrame(benchmark::State& state) { FightFrames(state, 10); }
BENCHMARK(BM_Level20FightFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Level20FightByEnemies(benchmark::State& state) { FightFrames(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_Level20FightByEnemies)->ArgName("enemies")->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A mortal fight from its first frame to its end (every enemy painted, the player painted, or the countdown).
void BM_Level20FightMatch(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Level20Fight fight({.endless = false, .warmUpFrames = 0});
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    long long played = 0;
    while (!fight.Over() && played < kMatchLimit) {
      fight.Run(1);
      ++played;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += static_cast<double>(played) * fight.session().options().stepSeconds;
    frames += played;
    state.PauseTiming();
    fight.session().Shutdown();
    state.ResumeTiming();
  }
  state.counters["match_frames"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  state.counters["times_real_time"] = benchmark::Counter(gameSeconds / wallSeconds);
}
BENCHMARK(BM_Level20FightMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// The player standing still.
void BM_Level20StandingFrame(benchmark::State& state) {
  GameSession session(BenchSessionOptions("frame"));
  EnterLevel(session, kLevel);
  for (int i = 0; i < kWarmUpFrames; ++i) session.RunFrame();
  FrameCounters counters;
  for (auto _ : state) {
    if (MatchOver()) {
      state.PauseTiming();
      EnterLevel(session, kLevel);
      for (int i = 0; i < kWarmUpFrames; ++i) session.RunFrame();
      state.ResumeTiming();
    }
    counters.Measure([&] { session.RunFrame(); }, [] { return MatchOver(); });
  }
  counters.Report(state);
}
BENCHMARK(BM_Level20StandingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// From the level's load to its end (the countdown or the player's health runs out).
void BM_Level20StandingMatch(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session(BenchSessionOptions("match"));
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    EnterLevel(session, kLevel);
    long long played = 0;
    while (!MatchOver() && played < kMatchLimit) {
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
BENCHMARK(BM_Level20StandingMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hf::bench

BENCHMARK_MAIN();

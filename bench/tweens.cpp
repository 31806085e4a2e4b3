// One frame of the tween step with 10,000 live tweens, each on its own object.
// The per_tween counter is the time one tween costs per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/device.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_system.h"

namespace hf {
namespace {

constexpr int kTweens = 10000;

// The order matters: StartOne casts the first three to the case numbers of its switch.
enum class Mix { Moves, Shakes, Punches, Mixed };

Tween StartOne(TweenSystem& tweens, SceneObject* o, Mix mix, int i) {
  // Mixed deals the kinds out in turn by index: of 10,000 tweens, 3,334 are moves, 3,333 shakes
  // and 3,333 punches.
  const int kind = mix == Mix::Mixed ? i % 3 : static_cast<int>(mix);
  switch (kind) {
    case 1: return tweens.ShakeScale(o, {.duration = 2, .strength = Vec3(5)});
    case 2: return tweens.PunchPosition(o, {.punch = {10, 0, 0}, .duration = 0.8f});
    default: return tweens.MoveLocalX(o, -4000, 1).SetEase(Ease::OutBack);
  }
}

void BM_AdvanceOneFrame(benchmark::State& state) {
  const auto mix = static_cast<Mix>(state.range(0));
  Device device;
  EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "hf-bench-tweens";
  Engine engine(options, device);
  auto& tweens = engine.Get<TweenSystem>();
  for (int i = 0; i < kTweens; ++i) {
    SceneObject* o = engine.world().CreateObject("Target");
    // Endless loops keep the load constant. Without them the 0.8-second punches would end during
    // the measurement and later frames would have less to step.
    StartOne(tweens, o, mix, i).SetLoops(kLoopForever, LoopMode::Yoyo);
  }
  for (auto _ : state) {
    // Just the clock and the tweens advance, so the rest of an engine frame stays out of the time.
    engine.clock().Advance();
    tweens.Advance();
  }
  if (tweens.LiveCount() != static_cast<size_t>(kTweens)) state.SkipWithError("tweens died");
  // The inverted rate is time divided by iterations times kTweens: a frame of 500 us gives 50 ns.
  state.counters["per_tween"] =
      benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AdvanceOneFrame)
    ->ArgName("mix")
    ->Arg(static_cast<int>(Mix::Moves))
    ->Arg(static_cast<int>(Mix::Shakes))
    ->Arg(static_cast<int>(Mix::Punches))
    ->Arg(static_cast<int>(Mix::Mixed))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();

// Frame time of a level-20 match in the window build (an off-screen SDL
// window, Mesa's software GL when there is no GPU), one run per graphics
// quality: a frame of the game, the drawing, and GL finishing the picture.
// The player cannot be hit, so the match keeps going for as long as it is
// measured. Counters: the size the 3D is drawn at and the splats kept.
//   bench_window_frame [--benchmark_min_time=2s]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/window_match.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "platform/app/application.h"
#include "platform/gl/gl.h"
#include "platform/render/quality_preset.h"

namespace hf {
namespace {

constexpr int kLevel = 20;
constexpr int kGun = 4;
constexpr int kWarmUpFrames = 30;

WindowMatch* Match() {
  static std::unique_ptr<WindowMatch> match = [] {
    SessionOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / ("hf-bench-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataDir);
    options.assetDir = HF_ASSET_DIR;
    std::string why;
    auto made = WindowMatch::Open(options, why);
    if (!made) std::cerr << "bench_window_frame: no window: " << why << "\n";
    return made;
  }();
  return match.get();
}

void LevelTwentyFrame(benchmark::State& state) {
  auto* match = Match();
  if (!match) {
    state.SkipWithError("no window");
    return;
  }
  int quality = static_cast<int>(state.range(0));
  match->StartLevel(kLevel, kGun);
  match->engine().Get<Application>().SetQualityLevel(quality);
  if (auto* player = match->engine().Get<KitArena>().Player()) player->Invulnerable = true;
  match->Run(kWarmUpFrames);
  glFinish();
  for (auto _ : state) {
    match->Run(1);
    glFinish();
  }
  auto size = match->backend().renderer().LastRenderSize();
  state.counters["render_w"] = size.width;
  state.counters["render_h"] = size.height;
  state.counters["splats_kept"] = QualityPresetFor(quality).maxSplats;
  int living = 0;
  for (auto* enemy : match->engine().Get<KitArena>().Enemies()) living += enemy->IsDead() ? 0 : 1;
  state.counters["enemies"] = living;
  state.SetLabel(match->engine().Get<Application>().QualityNames()[quality]);
}

BENCHMARK(LevelTwentyFrame)->DenseRange(0, kQualityPresetCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hf

int main(int argc, char** argv) {
  // No display needed: SDL's off-screen driver, and no sound device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

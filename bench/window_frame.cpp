// A frame in the window build at 1280x720 (an off-screen SDL window, Mesa's
// software GL when there is no GPU): the game's step, the drawing and GL
// finishing the picture, for the main menu and for a level-20 match at each
// graphics quality. Counters: median and p99 frame time, the processor time
// of the whole process (Mesa's threads too) per frame, which a busy machine
// disturbs less than the wall clock, the size the 3D is drawn at and the
// splats kept. The player cannot be hit, so the match keeps
// going for as long as it is measured. The processors and Mesa's threads are
// chosen from outside (taskset, LP_NUM_THREADS).
//   [HF_BENCH_WINDOW_SIZE=WxH] bench_window_frame [--benchmark_min_time=2]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "app/window/window_match.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "platform/app/application.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/gl/gl.h"
#include "platform/net/web_service.h"
#include "platform/render/quality_preset.h"
#include "support/crafted_pictures.h"

namespace hf {
namespace {

constexpr int kLevel = 20;
constexpr int kGun = 4;
constexpr int kWarmUpFrames = 60;

WindowMatch* Match() {
  static std::unique_ptr<WindowMatch> match = [] {
    SessionOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / ("hf-bench-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataDir);
    options.assetDir = HF_ASSET_DIR;
    // HF_BENCH_WINDOW_SIZE=WxH measures another size (the phone build's benchmark uses its pixel count).
    int width = 1280, height = 720;
    if (const char* size = std::getenv("HF_BENCH_WINDOW_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
    std::string why;
    auto made = WindowMatch::Open(options, why, width, height);
    if (!made) std::cerr << "bench_window_frame: no window: " << why << "\n";
    return made;
  }();
  return match.get();
}

double Percentile(std::vector<double> ms, double p) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  size_t i = std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())));
  return ms[i];
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times one drawn frame per iteration and reports the median and the p99.
void TimeFrames(benchmark::State& state, WindowMatch& match) {
  match.Run(kWarmUpFrames);
  glFinish();
  std::vector<double> ms;
  double cpuStart = ProcessCpuMs();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    match.Run(1);
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["process_cpu_ms"] = ms.empty() ? 0 : (ProcessCpuMs() - cpuStart) / static_cast<double>(ms.size());
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
}

// The last picture's GPU work, counted by the renderer.
void ReportGpuCount(benchmark::State& state, WindowMatch& match) {
  auto count = match.surface().renderer().LastGpuCount();
  state.counters["draw_calls"] = static_cast<double>(count.drawCalls);
  state.counters["triangles"] = static_cast<double>(count.triangles);
  state.counters["program_switches"] = static_cast<double>(count.programSwitches);
  state.counters["texture_switches"] = static_cast<double>(count.textureSwitches);
  state.counters["pixels_shaded"] = static_cast<double>(count.pixelsShaded);
}

void BM_WindowMainMenu(benchmark::State& state) {
  auto* match = Match();
  if (!match) {
    state.SkipWithError("no window");
    return;
  }
  match->StartMainMenu();
  TimeFrames(state, *match);
  ReportGpuCount(state, *match);
}
BENCHMARK(BM_WindowMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowLevel20(benchmark::State& state) {
  auto* match = Match();
  if (!match) {
    state.SkipWithError("no window");
    return;
  }
  int quality = static_cast<int>(state.range(0));
  match->StartLevel(kLevel, kGun);
  match->engine().Get<Application>().SetQualityLevel(quality);
  if (auto* player = match->engine().Get<KitArena>().Player()) player->Invulnerable = true;
  TimeFrames(state, *match);
  ReportGpuCount(state, *match);
  auto size = match->surface().renderer().LastRenderSize();
  state.counters["render_w"] = size.width;
  state.counters["render_h"] = size.height;
  state.counters["splats_kept"] = QualityPresetFor(quality).maxSplats;
  int living = 0;
  for (auto* enemy : match->engine().Get<KitArena>().Enemies()) living += enemy->IsDead() ? 0 : 1;
  state.counters["enemies"] = living;
  state.SetLabel(match->engine().Get<Application>().QualityNames()[quality]);
}
BENCHMARK(BM_WindowLevel20)->DenseRange(0, kQualityPresetCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main menu's frames while a large promotion picture (4096x4096) decodes off the frame: the longest of
// them against the longest of the frames just before, and the decode's length. Each iteration is one decode.
void BM_WindowMenuWhilePictureDecodes(benchmark::State& state) {
  auto* match = Match();
  if (!match) {
    state.SkipWithError("no window");
    return;
  }
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  auto timedFrame = [&] {
    auto start = Clock::now();
    match->Run(1);
    glFinish();
    return ms(Clock::now() - start);
  };
  match->StartMainMenu();
  match->Run(kWarmUpFrames);
  const std::string picture = test::GeneratedPng(4096, 4096);
  auto& web = match->engine().Get<WebService>();
  double calm = 0, longest = 0, decoding = 0, frames = 0;
  for (auto _ : state) {
    double calmHere = 0, longestHere = 0;
    for (int i = 0; i < 20; ++i) calmHere = std::max(calmHere, timedFrame());
    auto start = Clock::now();
    auto decode = web.Decode(picture, {640, 200});
    while (!decode->IsDone()) {
      longestHere = std::max(longestHere, timedFrame());
      ++frames;
    }
    decoding += ms(Clock::now() - start);
    calm += calmHere;
    longest += longestHere;
  }
  auto n = static_cast<double>(state.iterations());
  state.counters["calm_longest_ms"] = calm / n;
  state.counters["decoding_longest_ms"] = longest / n;
  state.counters["added_ms"] = (longest - calm) / n;
  state.counters["decode_ms"] = decoding / n;
  state.counters["frames_while_decoding"] = frames / n;
}
BENCHMARK(BM_WindowMenuWhilePictureDecodes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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

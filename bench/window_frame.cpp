// A frame in the window at 1280x720: the game's step, the drawing and the
// present, for the main menu and level 20. Needs a display (Xvfb will do); the
// processors and Mesa's threads are chosen from outside (taskset, LP_NUM_THREADS).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/desktop/clipboard_share_sink.h"
#include "platform/desktop/desktop_backend.h"
#include "support/level_session.h"

namespace hf::bench {
namespace {

constexpr int kWarmUpFrames = 120;

std::unique_ptr<DesktopBackend> OpenWindow(benchmark::State& state) {
  WindowSettings settings;
  settings.vsync = false;  // the frame's own cost, not the screen's refresh
  std::string why;
  auto backend = DesktopBackend::Open(settings, why);
  if (!backend) state.SkipWithError(("no window: " + why).c_str());
  return backend;
}

double Percentile(std::vector<double> ms, double p) {
  std::sort(ms.begin(), ms.end());
  size_t i = std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())));
  return ms[i];
}

template <class Enter>
void TimeFrames(benchmark::State& state, bool match, Enter enter) {
  auto backend = OpenWindow(state);
  if (!backend) return;
  GameSession session(BenchSessionOptions("window"));
  backend->DescribeTo(session.engine());
  backend->AttachAudio(session.engine());
  InstallDesktopOutlets(session.engine());
  enter(session);
  auto frame = [&] {
    backend->Poll(session.engine());
    session.RunFrame();
    backend->Draw(session.engine().world());
    backend->Present();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  std::vector<double> ms;
  for (auto _ : state) {
    if (match && MatchOver()) {
      state.PauseTiming();
      enter(session);
      state.ResumeTiming();
    }
    auto start = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  session.Shutdown();
}

void BM_WindowMainMenu(benchmark::State& state) {
  TimeFrames(state, false, [](GameSession& s) {
    s.RunFrame();
    s.engine().scenes().LoadNow("MainMenu");
  });
}
BENCHMARK(BM_WindowMainMenu)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

void BM_WindowLevel20(benchmark::State& state) {
  TimeFrames(state, true, [](GameSession& s) { EnterLevel(s, 20); });
}
BENCHMARK(BM_WindowLevel20)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace
}  // namespace hf::bench

BENCHMARK_MAIN();

// What one save of a 60-key store costs the frame that asks for it: written and flushed
// on the main thread, or only snapshotted there and written on the store's I/O thread.
// Each timed call is followed, untimed, by waiting for the write, so that every save
// meets an idle disk thread as the once-a-second save of the game does.
// Set HF_BENCH_DIR to measure on another file system than the temp folder's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/store/pref_store.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir(const char* what) {
  const char* env = std::getenv("HF_BENCH_DIR");
  fs::path root = env && *env ? fs::path(env) : fs::temp_directory_path();
  return root / ("huefire-main-thread-bench-" + std::to_string(::getpid())) / what;
}

void Fill(hf::PrefStore& store, int32_t round) {
  for (int k = 0; k < 50; ++k) store.SetInt("Item" + std::to_string(k) + "IsLocked", round % 2);
  for (int k = 0; k < 8; ++k) store.SetInt("Counter" + std::to_string(k), round);
  store.SetFloat("SoundVolume", 0);
  store.SetString("IsAdRemoved", "No");
}

void SaveCostOnTheMainThread(benchmark::State& state, bool background) {
  fs::path dir = BenchDir(background ? "io-thread" : "main-thread");
  fs::remove_all(dir);
  hf::PrefStore store(dir, [&](const std::string& line) { state.SkipWithError(line.c_str()); });
  if (background) store.WriteInBackground();
  int32_t round = 0;
  for (int warm = 0; warm < 2; ++warm) {  // both files exist, as in a running game
    Fill(store, ++round);
    store.Save();
    store.Flush();
  }
  for (auto _ : state) {
    Fill(store, ++round);
    auto start = std::chrono::steady_clock::now();
    bool asked = store.Save();
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!asked || !store.Flush()) break;
  }
  std::error_code ec;
  fs::remove_all(dir.parent_path(), ec);
}

void BM_SaveOnTheMainThread(benchmark::State& state) { SaveCostOnTheMainThread(state, false); }
void BM_SaveOnTheIoThread(benchmark::State& state) { SaveCostOnTheMainThread(state, true); }

void Configure(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.3);
}
BENCHMARK(BM_SaveOnTheMainThread)->Apply(Configure);
BENCHMARK(BM_SaveOnTheIoThread)->Apply(Configure);

}  // namespace

BENCHMARK_MAIN();

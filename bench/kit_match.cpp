// The headless match: frames of a level-20 fight, and how a frame's cost grows
// with the number of enemies and of paint splats. Each run boots the game,
// loads "GamePlay" on level 20 and makes the fight endless: the player cannot
// be hurt, the enemies cannot die, every enemy is on the hunt and a scripted
// player (the bot of the bot matches) fights them. Counters: frames a second,
// how many times faster than real time (60 frames a second), and heap
// allocations per frame (every allocation of the process is counted).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_session.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_bot.h"
#include "kit/paint_splat.h"
#include "platform/scene/scene_manager.h"
#include "state/game_manager.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace hf {
namespace {

constexpr int kLastLevel = 20;

struct Match {
  GameSession session;
  KitBot bot;

  Match(int enemies, int splats) : session(Options()), bot(session.engine(), BotPlay::Fight) {
    auto& engine = session.engine();
    session.StartFirstScene();
    session.RunFrame();
    auto* game = GameManager::Instance();
    game->SelectedLevel = game->LevelsDataList.at(kLastLevel - 1);
    engine.scenes().LoadNow("GamePlay");
    Run(2);
    auto& arena = engine.Get<KitArena>();
    arena.Player()->Invulnerable = true;
    int kept = 0;
    for (auto* enemy : arena.Enemies()) {
      if (kept++ >= enemies) {
        enemy->gameObject().SetActive(false);
        continue;
      }
      enemy->HitPoints = 1e30f;
      enemy->Alert();
    }
    arena.SetSplatCap(static_cast<size_t>(splats) + KitArena::kDefaultSplatCap);
    auto paint = arena.PlayerPaint(nullptr);
    for (int i = 0; i < splats; ++i) {
      Vec3 at{-18 + 0.45f * static_cast<float>(i % 80), 0, -18 + 0.45f * static_cast<float>(i / 80)};
      auto* splat = SpawnPaintSplat(engine, at, {0, 1, 0}, paint, nullptr);
      splat->GetComponent<PaintSplat>()->Lifetime = 1e9f;
    }
    Run(120);  // into the thick of it
  }
  static SessionOptions Options() {
    SessionOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "hf-bench-kit-match";
    std::filesystem::remove_all(options.dataDir);
    options.assetDir = HF_ASSET_DIR;
    return options;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      bot.Think();
      session.RunFrame();
    }
  }
};

void Measure(benchmark::State& state, int enemies, int splats) {
  Match match(enemies, splats);
  long long before = alloc::Count();
  for (auto _ : state) match.Run(1);
  long long allocations = alloc::Count() - before;
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_Level20Frame(benchmark::State& state) { Measure(state, 10, 0); }
void BM_FrameByEnemies(benchmark::State& state) { Measure(state, static_cast<int>(state.range(0)), 0); }
void BM_FrameBySplats(benchmark::State& state) { Measure(state, 10, static_cast<int>(state.range(0))); }

BENCHMARK(BM_Level20Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameByEnemies)->ArgName("enemies")->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBySplats)->ArgName("splats")->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();

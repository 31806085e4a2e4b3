#pragma once
// A level-20 fight, headless: the game boots, "GamePlay" loads on level 20 and
// the bot of the bot matches plays it (moves, aims and fires through the
// player's own controls) while the enemies fight back. Endless by default:
// the player cannot be hurt, the enemies cannot die and every kept enemy is on
// the hunt; the rest are switched off. `Real` leaves both sides mortal.
#include "app/game_session.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_bot.h"
#include "kit/paint_splat.h"
#include "platform/scene/scene_manager.h"
#include "state/game_manager.h"
#include "support/level_session.h"

namespace hf::bench {

struct FightOptions {
  int enemies = 10;
  int splats = 0;  // long-lived splats laid on the floor, on top of what the fight leaves
  bool endless = true;
  int warmUpFrames = 120;  // into the thick of it
};

class Level20Fight {
 public:
  static constexpr int kLevel = 20;

  explicit Level20Fight(FightOptions options = {})
      : session_(BenchSessionOptions("fight")), bot_(session_.engine(), BotPlay::Fight) {
    auto& engine = session_.engine();
    session_.StartFirstScene();
    session_.RunFrame();
    auto* game = GameManager::Instance();
    game->SelectedGun = game->GunsDataList.front();
    game->SelectedLevel = game->LevelsDataList.at(kLevel - 1);
    engine.scenes().LoadNow("GamePlay");
    Run(2);
    auto& arena = engine.Get<KitArena>();
    if (options.endless) arena.Player()->Invulnerable = true;
    int kept = 0;
    for (auto* enemy : arena.Enemies()) {
      if (kept++ >= options.enemies) {
        enemy->gameObject().SetActive(false);
        continue;
      }
      if (options.endless) enemy->HitPoints = 1e30f;
      enemy->Alert();
    }
    if (options.splats > 0) {
      arena.SetSplatCap(static_cast<size_t>(options.splats) + arena.SplatCap());
      auto paint = arena.PlayerPaint(nullptr);
      for (int i = 0; i < options.splats; ++i) {
        Vec3 at{-18 + 0.45f * static_cast<float>(i % 80), 0, -18 + 0.45f * static_cast<float>(i / 80)};
        auto* splat = SpawnPaintSplat(engine, at, {0, 1, 0}, paint, nullptr);
        splat->GetComponent<PaintSplat>()->Lifetime = 1e9f;
      }
    }
    Run(options.warmUpFrames);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      bot_.Think();
      session_.RunFrame();
    }
  }
  bool Over() const {
    auto* game = GameManager::Instance();
    return !game || game->IsGameEnded;
  }
  GameSession& session() { return session_; }
  KitArena& arena() { return session_.engine().Get<KitArena>(); }

 private:
  GameSession session_;
  KitBot bot_;
};

}  // namespace hf::bench

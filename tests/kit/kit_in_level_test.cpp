// The kit playing the game's own level scene: a match can be fought and won.
#include <sstream>

#include "kit/fps_movement.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "kit/kit_bot.h"
#include "level/level_fixture.h"
#include "platform/input/input_state.h"

namespace hf::test {
namespace {

class KitInLevel : public LevelFixture {
 protected:
  // The rig walks only with FpsMovement; a scene that leaves it out gets it here.
  void EnsureMovement() {
    auto& rig = Object("FPSMain");
    if (!rig.GetComponent<FpsMovement>()) rig.AddComponent<FpsMovement>();
  }
};

// The one enemy of level 1 stands 23 m off, out of sight range: it comes to the player standing still.
TEST_F(KitInLevel, StandingStillTheFirstLevelsEnemyComesWithinSeconds) {
  StartLevel(1);
  EnsureMovement();
  Seconds(8);
  EXPECT_LT(player().HitPoints, 200);
  EXPECT_EQ(level().TotalEnemiesDied, 0);
  EXPECT_FALSE(game().IsGameEnded);
}

TEST_F(KitInLevel, ShootingAtTheEnemyWinsTheFirstLevel) {
  StartLevel(1);
  EnsureMovement();
  Frames(1);
  KitBot bot(engine(), BotPlay::Fight);
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Think();
        return game().IsGameEnded;
      },
      60));
  EXPECT_EQ(level().TotalEnemiesDied, 1);
  EXPECT_GE(player().HitPoints, 2);
  EXPECT_EQ(TimeScale(), 0);
}

// Level 10 fought by the bot, twice from the same seed: frame for frame the same match.
TEST_F(KitInLevel, TheSameSeedAndInputPlayTheSameMatch) {
  auto play = [&] {
    engine().random().Seed(42);
    StartLevel(10);
    Frames(1);
    KitBot bot(engine(), BotPlay::Fight);
    std::ostringstream log;
    for (int frame = 0; frame < 60 * 40 && !game().IsGameEnded; ++frame) {
      bot.Think();
      Frames(1);
      if (frame % 30) continue;
      Vec3 p = Object("FPSMain").WorldPosition();
      log << frame << " " << p.x << " " << p.z << " " << player().HitPoints;
      for (auto* enemy : engine().Get<KitArena>().Enemies()) {
        Vec3 e = enemy->gameObject().WorldPosition();
        log << " | " << e.x << " " << e.z << " " << enemy->HitPoints << " " << static_cast<int>(enemy->State);
      }
      log << "\n";
    }
    log << "died " << level().TotalEnemiesDied << " ended " << game().IsGameEnded;
    return log.str();
  };
  std::string first = play();
  BootOnLevelAssets();
  std::string second = play();
  EXPECT_EQ(first, second);
  // A real fight: enemies fell and the player was hit.
  EXPECT_EQ(first.find("died 0"), std::string::npos);
  EXPECT_EQ(first.find(" 200 |", first.size() - 400), std::string::npos);
}

TEST_F(KitInLevel, TheArenaWallsHoldThePlayerIn) {
  StartLevel(2);
  EnsureMovement();
  Object("FPSMain").GetComponent<FpsMovement>()->Look(180, 0);
  engine().Get<InputState>().SetKey(Key::W, true);
  Seconds(6);
  EXPECT_GT(Object("FPSMain").WorldPosition().z, -20 + 0.4f - 0.01f);
}

}  // namespace
}  // namespace hf::test

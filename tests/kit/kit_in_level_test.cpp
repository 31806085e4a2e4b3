// The kit playing the game's own level scene: a match can be fought and won.
#include "kit/fps_movement.h"
#include "kit/fps_weapon_handler.h"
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

TEST_F(KitInLevel, StandingStillTheFirstLevelStaysQuiet) {
  StartLevel(1);
  EnsureMovement();
  Seconds(20);
  EXPECT_EQ(player().HitPoints, 200);
  EXPECT_EQ(level().TotalEnemiesDied, 0);
  EXPECT_FALSE(game().IsGameEnded);
}

TEST_F(KitInLevel, ShootingAtTheEnemyWinsTheFirstLevel) {
  StartLevel(1);
  EnsureMovement();
  Frames(1);
  engine().Get<InputState>().SetButton(MouseButton::Left, true);
  ASSERT_TRUE(RunUntil([&] { return game().IsGameEnded; }, 60));
  EXPECT_EQ(level().TotalEnemiesDied, 1);
  EXPECT_GE(player().HitPoints, 2);
  EXPECT_EQ(TimeScale(), 0);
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

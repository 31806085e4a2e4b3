// Starting each level of the catalog in the real level scene.
#include <glm/gtc/quaternion.hpp>

#include "kit/fps_weapon_handler.h"
#include "level_fixture.h"
#include "platform/audio/audio_source.h"
#include "presentation/sound_manager.h"

namespace hf::test {
namespace {

// Starts levels the way the menu does and checks what the scene looks like before play: arena,
// enemies, player pose, time, health, gun and music. One test runs over the whole catalog, and the
// others each look at one part of the setup. What has to be in place beforehand, such as a bought
// gun or leftovers of an earlier match, is set between StartManagers and PlayLevel, because the
// level reads it while it loads.
constexpr float kArenaHalfWidth = 20;

// Height is ignored, and a point exactly on a wall counts as outside.
bool InsideArena(const Vec3& p) { return std::abs(p.x) < kArenaHalfWidth && std::abs(p.z) < kArenaHalfWidth; }

class EachLevel : public LevelFixture, public ::testing::WithParamInterface<int> {
 public:
  std::vector<Vec3> EnemyPositions() {
    std::vector<Vec3> out;
    for (auto* c : world().FindComponents(FpsEnemy::kTypeName)) out.push_back(c->gameObject().WorldPosition());
    return out;
  }
  // The player starts at the south end and the enemies stand apart at the north end, all inside the walls.
  static void ExpectFacingOff(const Vec3& player, const std::vector<Vec3>& enemies) {
    // With the player below -5 and the enemies above 5 on z, at least 10 units lie between them at
    // the start.
    EXPECT_TRUE(InsideArena(player));
    EXPECT_LT(player.z, -5);
    for (size_t i = 0; i < enemies.size(); ++i) {
      EXPECT_TRUE(InsideArena(enemies[i])) << i;
      EXPECT_GT(enemies[i].z, 5) << i;
      // j stays below i, so each pair is measured once and no enemy is compared with itself.
      for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(enemies[i], enemies[j]), 1.5f) << i << " " << j;
    }
  }
};

TEST_P(EachLevel, StartsInItsArenaWithItsOwnEnemiesAndPose) {
  int number = GetParam();
  StartLevel(number);
  const auto& item = *game().LevelsDataList[number - 1];
  // Level 5, for example, gives 4 % 3 + 1, which is Arena2.
  std::string arena = "Arena" + std::to_string((number - 1) % 3 + 1);
  for (const char* name : {"Arena1", "Arena2", "Arena3"}) EXPECT_EQ(Shown(name), arena == name) << name;
  for (int other = 1; other <= 20; ++other)
    EXPECT_EQ(Shown("Levels/Level" + std::to_string(other)), other == number) << other;
  // With fewer living enemies than the catalog asks for, the level couldn't be won.
  EXPECT_GE(LivingEnemies(), item.TotalEnemies);
  EXPECT_EQ(level().SelectedLevel, number - 1);
  EXPECT_EQ(level().NoOfEnemies, item.TotalEnemies);
  EXPECT_EQ(level().time, item.TimeSeconds);
  EXPECT_EQ(TextOf("PlayCanvas/PlayPanel/LevelDisplay/EnemiesText"), "0/" + std::to_string(item.TotalEnemies));

  auto& rig = Object("FPSMain");
  auto& start = Object("LevelStartPositions/Start" + std::to_string(number));
  EXPECT_TRUE(rig.ActiveSelf());
  EXPECT_LT(glm::distance(rig.WorldPosition(), start.WorldPosition()), 1e-4f);
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_GT(std::abs(glm::dot(rig.WorldRotation(), start.WorldRotation())), 0.9999f);
  ExpectFacingOff(rig.WorldPosition(), EnemyPositions());
}

// The end of Range is left out, so this runs levels 1 to 20.
INSTANTIATE_TEST_SUITE_P(Catalog, EachLevel, ::testing::Range(1, 21),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });

// Level 18 lasts 340 seconds, which is 5:40. The first tick must come with the 60th frame and not
// at once, or the player would lose a second.
TEST_F(LevelFixture, TheTimeLabelStartsWithTheWholeTimeAndTicksAfterOneSecond) {
  StartLevel(18);
  EXPECT_EQ(TextOf("PlayCanvas/PlayPanel/LevelDisplay/TimeText"), "05:40");
  Frames(59);
  EXPECT_EQ(TextOf("PlayCanvas/PlayPanel/LevelDisplay/TimeText"), "05:40");
  Frames(1);
  EXPECT_EQ(TextOf("PlayCanvas/PlayPanel/LevelDisplay/TimeText"), "05:39");
  EXPECT_EQ(level().min, 5);
  EXPECT_EQ(level().sec, 39);
}

TEST_F(LevelFixture, TheMatchStartsWithTimeRunningAndAFullBar) {
  StartManagers();
  // The managers outlive a level, so a finished match leaves the game marked as ended and time
  // stopped. The new level has to undo both.
  game().IsGameEnded = true;
  engine().clock().SetTimeScale(0);
  PlayLevel(3);
  EXPECT_FALSE(game().IsGameEnded);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FLOAT_EQ(level().HealthSlider->fillAmount(), 1);
  EXPECT_TRUE(Shown("PlayCanvas/PlayPanel"));
  for (const char* panel : {"PausePanel", "LevelCompletePanel", "LevelFailPanel"})
    EXPECT_FALSE(Shown(std::string("PlayCanvas/") + panel)) << panel;
}

// The level screens set 0.4 and the level manager 0.1; the manager comes later in the scene, so the match is quieter.
TEST_F(LevelFixture, TheMusicPlaysQuietlyDuringTheMatch) {
  StartLevel(1);
  EXPECT_FLOAT_EQ(SoundManager::Instance()->BackgroundLoop->volume, 0.1f);
}

TEST_F(LevelFixture, TheShopsGunIsTheOneInHand) {
  StartManagers();
  // The gun is unlocked before the level loads, or the first gun would be put in hand. Index 3 is
  // gun 4, which sits in slot 5.
  game().GunsDataList[3]->IsLocked = false;  // bought
  game().SelectedGun = game().GunsDataList[3];
  PlayLevel(2);
  Frames(1);
  auto* weapons = Object("FPSMain").GetComponent<FpsWeaponHandler>();
  EXPECT_EQ(weapons->SelectedSlot(), 5);
  EXPECT_TRUE(weapons->SelectedWeapon()->gameObject().ActiveInHierarchy());
  EXPECT_EQ(weapons->SelectedWeapon()->PaintballMaterial, engine().assets().Find<Material>("PaintBall"));
}

TEST_F(LevelFixture, EachLoadOfTheSceneBringsNewControllers) {
  StartLevel(1);
  // The old pointers are only compared later and never read, as their scene has been replaced by
  // then.
  auto* firstLevel = &level();
  auto* firstScreens = &screens();
  // Brings the old count to 1, so the 0 at the end can't be a value carried over.
  KillEnemies(1);
  PlayLevel(1);
  EXPECT_NE(&level(), firstLevel);
  EXPECT_NE(&screens(), firstScreens);
  EXPECT_EQ(level().TotalEnemiesDied, 0);
}

// Without a chosen level the scene stays as built: nothing is switched on and no countdown runs.
TEST_F(LevelFixture, NoChosenLevelSetsNothingUp) {
  StartManagers();
  LoadScene("GamePlay");
  EXPECT_FALSE(Shown("FPSMain"));
  for (const char* name : {"Arena1", "Arena2", "Arena3", "Levels/Level1"}) EXPECT_FALSE(Shown(name)) << name;
  // Three seconds are enough for several ticks. A time of 0 that was never set must not be taken
  // for a countdown that has run out.
  Seconds(3);
  EXPECT_EQ(level().time, 0);
  EXPECT_FALSE(game().IsGameEnded);
}

}  // namespace
}  // namespace hf::test

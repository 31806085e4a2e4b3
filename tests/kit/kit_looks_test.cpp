// The match's looks that follow the kit's state: the gun's kick and muzzle
// flash at a shot, and an enemy figure's walk cycle and aiming pose.
#include "kit/enemy_figure.h"
#include "kit/fps_enemy.h"
#include "kit/fps_weapon_handler.h"
#include "kit/recording_hooks.h"
#include "kit/weapon_kick.h"

namespace hf::test {
namespace {

// Body is 0.4 deep, so the gun reaches 0.2 ahead of its centre; the flash position checked below
// is built on that half-length. Flash starts inactive, so seeing it active later can only come
// from the shot.
constexpr const char* kRig = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "FpsWeaponHandler"}],
   "children": [{"name": "Camera", "position": [0, 1.7, 0], "components": [{"type": "Camera"}],
     "children": [{"name": "Weapons", "position": [0.3, -0.3, 0.9],
       "components": [{"type": "KitWeaponKick", "fields": {"Flash": "./Flash"}}],
       "children": [
         {"name": "Marker", "components": [{"type": "FpsWeapon", "fields": {"Slot": 1}}],
          "children": [{"name": "Body", "scale": [0.1, 0.1, 0.4]}]},
         {"name": "Flash", "active": false}]}]}]}]})";

class KitLooks : public KitFixture {};

TEST_F(KitLooks, AShotKicksTheGunAndFlashesThenItSettles) {
  Scene(kRig);
  Frames(1);
  auto* weapons = world().FindByPath("FPSMain/Camera/Weapons");
  auto* flash = world().FindByPath("FPSMain/Camera/Weapons/Flash");
  // Taken after the first frame and before the shot, so both the kick and the return are measured
  // from the same settled pose.
  Vec3 rest = weapons->transform().localPosition;
  ASSERT_TRUE(Only<FpsWeaponHandler>().Fire());
  Frames(1);
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_NEAR(flash->transform().localPosition.z, 0.2f + 0.07f, 1e-4f) << "just ahead of the gun's body";
  EXPECT_LT(weapons->transform().localPosition.z, rest.z - 0.03f) << "kicked back";
  // The flash must be gone within seven frames of the shot, while the gun gets ten more to settle.
  Frames(6);
  EXPECT_FALSE(flash->ActiveSelf());
  Frames(10);
  EXPECT_NEAR(glm::distance(weapons->transform().localPosition, rest), 0, 1e-5f) << "back at rest";
}

// There is no player here and the sight range is 0, so the enemy has nothing to walk towards and
// moves only when the test moves it.
constexpr const char* kEnemy = R"({"objects": [
  {"name": "Enemy", "position": [0, 1, 0], "components": [{"type": "FpsEnemy", "fields": {"SightRange": 0}},
    {"type": "KitEnemyFigure"}]}]})";

TEST_F(KitLooks, AFigureWalksAsItsEnemyMoves) {
  Scene(kEnemy);
  Frames(2);
  auto& figure = Only<KitEnemyFigure>();
  auto* enemy = world().FindByPath("Enemy");
  // The scene gives Enemy no children, so these parts exist only if the figure has built them in
  // the first two frames.
  ASSERT_NE(enemy->FindChild("Figure/HipL/Leg"), nullptr);
  ASSERT_NE(enemy->FindChild("Figure/Gun/Hopper"), nullptr);
  float standing = figure.WalkPhase();
  Frames(30);
  EXPECT_EQ(figure.WalkPhase(), standing) << "standing still, the legs stay";
  EXPECT_EQ(figure.Aim(), 0);
  for (int i = 0; i < 30; ++i) {
    // Thirty of these steps add up to exactly one metre. The position is changed directly, so the
    // walk cycle has to follow the distance covered, not the enemy's state.
    enemy->transform().localPosition.z += 2.0f / 60;  // 2 m/s
    Frames(1);
  }
  // The phase is an angle that wraps at a full turn, one turn per stride. A metre over a 1.5 m
  // stride adds about 4.19 radians, and fmod wraps the sum the same way.
  EXPECT_NEAR(figure.WalkPhase(),
              std::fmod(standing + 1.0f * glm::two_pi<float>() / figure.StrideLength, glm::two_pi<float>()), 0.05f)
      << "a metre walked is two thirds of a stride";
}

TEST_F(KitLooks, AFigureRaisesItsGunWhileItsEnemyAttacks) {
  // The long first-shot delay holds the enemy in its attack without a shot, and 40 frames leave
  // time to notice the player 8 m away and raise the gun all the way.
  Scene(R"({"objects": [
    {"name": "FPSMain", "position": [0, 0, 8], "components": [{"type": "FpsPlayer"}]},
    {"name": "Enemy", "position": [0, 1, 0], "components": [{"type": "FpsEnemy", "fields": {"FirstShotDelay": 1000}},
      {"type": "KitEnemyFigure"}]}]})");
  Frames(40);
  ASSERT_EQ(Only<FpsEnemy>().State, EnemyState::Attack);
  EXPECT_EQ(Only<KitEnemyFigure>().Aim(), 1);
}

}  // namespace
}  // namespace hf::test

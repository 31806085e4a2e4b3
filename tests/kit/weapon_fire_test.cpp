// Weapons in the match: how each slot shoots, ammunition and reloads, and where paintballs go.
#include <cmath>

#include "kit/aim.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_arena.h"
#include "kit/paintball.h"
#include "kit/recording_hooks.h"
#include "kit/weapon_stats.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "platform/render/scene_3d.h"

namespace hf::test {
namespace {

// The marker and the four shop guns, as the level scene holds them; the rig looks along +Z.
constexpr const char* kRig = R"({"objects": [
  {"name": "FPSMain", "components": [{"type": "FpsPlayer"}, {"type": "FpsWeaponHandler"}], "children": [
    {"name": "Camera", "position": [0, 1.7, 0], "components": [{"type": "Camera"}], "children": [
      {"name": "Marker", "components": [{"type": "FpsWeapon", "fields": {"Slot": 1, "Damage": 10}}]},
      {"name": "Gun1", "components": [{"type": "FpsWeapon", "fields": {"Slot": 2, "Damage": 20}}]},
      {"name": "Gun2", "components": [{"type": "FpsWeapon", "fields": {"Slot": 3, "Damage": 30}}]},
      {"name": "Gun3", "components": [{"type": "FpsWeapon", "fields": {"Slot": 6, "Damage": 45}}]},
      {"name": "Gun4", "components": [{"type": "FpsWeapon", "fields": {"Slot": 5, "Damage": 60, "MaxAmmo": 150}}]},
      {"name": "Custom", "components": [{"type": "FpsWeapon", "fields": {"Slot": 7, "StandardStats": false,
        "FireInterval": 0.5, "PaintballSpeed": 10, "Spread": 0, "MaxAmmo": 3, "ReloadSeconds": 2}}]}]}]}]})";

class Weapons : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    Scene(kRig);
    Frames(1);
  }
  FpsWeaponHandler& Handler() { return Only<FpsWeaponHandler>(); }
  // Finds only the balls still in flight. The cast relies on the search by type name returning
  // nothing but paintballs.
  std::vector<Paintball*> Balls() {
    std::vector<Paintball*> balls;
    for (auto* c : world().FindComponents(Paintball::kTypeName)) balls.push_back(static_cast<Paintball*>(c));
    return balls;
  }
  // Holds the trigger for `frames` frames.
  int ShotsWhileHeld(int frames) {
    // Shots are counted by the ammunition used, so the frames asked for must end before a reload
    // refills the weapon, or the count comes out too low. Releasing the button afterwards keeps
    // later frames from firing.
    auto& weapon = *Handler().SelectedWeapon();
    int before = weapon.Ammo;
    auto& input = engine().Get<InputState>();
    input.SetButton(MouseButton::Left, true);
    Frames(frames);
    input.SetButton(MouseButton::Left, false);
    return before - weapon.Ammo;
  }
};

TEST(WeaponStats, TheFourShopGunsEachShootTheirOwnWay) {
  std::vector<WeaponStats> guns;
  for (int slot : {2, 3, 6, 5}) {
    auto stats = StandardWeaponStats(slot);
    ASSERT_TRUE(stats) << slot;
    EXPECT_GT(stats->fireInterval, 0);
    EXPECT_GT(stats->paintballSpeed, 0);
    // Two guns may share one or two of these values, but not all three.
    for (const auto& other : guns)
      EXPECT_FALSE(other.fireInterval == stats->fireInterval && other.paintballSpeed == stats->paintballSpeed &&
                   other.spread == stats->spread)
          << slot;
    guns.push_back(*stats);
  }
  // Having no standard stats is a valid answer for a slot, so callers must check before they read
  // the result.
  EXPECT_FALSE(StandardWeaponStats(4));
  EXPECT_TRUE(StandardWeaponStats(1));
}

// The damage has to match the scene above, since it is set there for each weapon and is not part
// of the standard stats.
struct SlotCase {
  int slot;
  float damage;
};

class EachSlot : public Weapons, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(EachSlot, FiresAtItsRateSpeedAndDamageWithinItsSpread) {
  auto stats = *StandardWeaponStats(GetParam().slot);
  ASSERT_TRUE(Handler().SelectSlot(GetParam().slot));
  auto& weapon = *Handler().SelectedWeapon();
  // The scene gives these weapons no interval, speed or spread of their own, so equal values show
  // that the standard ones were filled in.
  EXPECT_FLOAT_EQ(weapon.FireInterval, stats.fireInterval);
  EXPECT_FLOAT_EQ(weapon.PaintballSpeed, stats.paintballSpeed);
  EXPECT_FLOAT_EQ(weapon.Spread, stats.spread);

  // One shot at once, then one per whole number of frames the interval takes.
  int framesPerShot = static_cast<int>(std::ceil(stats.fireInterval * 60 - 1e-3));
  // Rounds up, as the first shot falls on the first frame: with 7 frames per shot, 60 frames hold
  // (60 + 6) / 7 = 9 shots. The small amount taken off before ceil keeps a product a hair above a
  // whole number from costing an extra frame.
  EXPECT_EQ(ShotsWhileHeld(60), (60 + framesPerShot - 1) / framesPerShot);

  // Without a ball still in flight the loop below would check nothing and pass.
  ASSERT_FALSE(Balls().empty());
  for (auto* ball : Balls()) {
    EXPECT_FLOAT_EQ(ball->Damage, GetParam().damage);
    EXPECT_TRUE(ball->FromPlayer);
    Vec3 v = ball->Velocity;
    // Only the level part of the speed is compared, so the 5 percent leaves room for the share
    // that goes up or down.
    EXPECT_NEAR(std::hypot(v.x, v.z), stats.paintballSpeed, stats.paintballSpeed * 0.05f);
    // The rig looks along +Z, which is yaw 0, so a ball's yaw is directly its deviation from the
    // aim.
    EXPECT_LE(std::abs(YawOf(v)), stats.spread + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Guns, EachSlot,
                         ::testing::Values(SlotCase{1, 10}, SlotCase{2, 20}, SlotCase{3, 30}, SlotCase{6, 45},
                                           SlotCase{5, 60}),
                         [](const auto& p) { return "Slot" + std::to_string(p.param.slot); });

TEST_F(Weapons, AWeaponWithItsOwnStatsKeepsThem) {
  ASSERT_TRUE(Handler().SelectSlot(7));
  auto& weapon = *Handler().SelectedWeapon();
  EXPECT_FLOAT_EQ(weapon.FireInterval, 0.5f);
  // An interval of 0.5 s is 30 frames, so within 60 frames the shots fall on the 1st and the 31st.
  EXPECT_EQ(ShotsWhileHeld(60), 2);
  for (auto* ball : Balls()) {
    // With a spread of 0 the aim is exact, so no tolerance is needed sideways.
    EXPECT_EQ(ball->Velocity.x, 0);
    EXPECT_FLOAT_EQ(ball->Velocity.z, 10);
  }
}

TEST_F(Weapons, TheLastPaintballStartsAReloadThatRefillsOnGameTime) {
  ASSERT_TRUE(Handler().SelectSlot(7));
  auto& weapon = *Handler().SelectedWeapon();
  // The three shots fall on frames 1, 31 and 61. The last one starts the 2 s reload, so about half
  // of it has passed when the trigger is released.
  EXPECT_EQ(ShotsWhileHeld(120), 3);
  EXPECT_EQ(weapon.Ammo, 0);
  EXPECT_EQ(weapon.NotReadyReason(), "reloading");
  Frames(5);
  EXPECT_EQ(weapon.NotReadyReason(), "reloading");
  engine().clock().SetTimeScale(0);
  // As many frames as the whole reload takes, so a timer that ignored the pause would be finished
  // here.
  Frames(120);
  EXPECT_EQ(weapon.NotReadyReason(), "reloading");
  engine().clock().SetTimeScale(1);
  // About 64 of the 120 reload frames had passed before the pause, and 60 more carry it just over
  // the end.
  Frames(60);
  EXPECT_EQ(weapon.NotReadyReason(), "");
  EXPECT_EQ(weapon.Ammo, 3);
}

TEST_F(Weapons, ReloadingByHandRefillsAPartlyUsedWeapon) {
  auto& weapon = *Handler().SelectedWeapon();
  ShotsWhileHeld(1);
  EXPECT_EQ(weapon.Ammo, weapon.MaxAmmo - 1);
  engine().Get<InputState>().SetKey(Key::R, true);
  Frames(1);
  EXPECT_TRUE(weapon.Reloading());
  // The weapon still has paintballs, so it is the reload alone that refuses the shot.
  EXPECT_FALSE(Handler().Fire());
  // The key is still down all this time, and holding it must not leave the weapon in another
  // reload.
  Frames(static_cast<int>(weapon.ReloadSeconds * 60));
  EXPECT_EQ(weapon.NotReadyReason(), "");
  EXPECT_EQ(weapon.Ammo, weapon.MaxAmmo);
}

TEST_F(Weapons, PaintballsLeaveAheadOfTheHeadTheWayItLooks) {
  auto& head = *world().FindByPath("FPSMain/Camera");
  // Negative pitch looks up. Only the head is tilted while the rig stays level, so the shot has to
  // follow the head.
  head.transform().localRotation = PitchRotation(-30);  // looking up
  ASSERT_TRUE(Handler().SelectSlot(7));
  ASSERT_TRUE(Handler().Fire());
  auto balls = Balls();
  ASSERT_EQ(balls.size(), 1u);
  Vec3 start = balls[0]->gameObject().WorldPosition();
  // No frame runs between the shot and this check, so the ball is still where it was made, 0.6 m
  // from the head.
  EXPECT_NEAR(glm::distance(start, head.WorldPosition()), 0.6f, 1e-4f);
  EXPECT_NEAR(PitchOf(balls[0]->Velocity), -30, 1e-3f);
}

TEST_F(Weapons, PaintballsWearTheSharedPaintballMaterial) {
  Handler().Fire();
  // Using at() makes the test fail with an exception when no ball was made, rather than read past
  // the end.
  auto* look = Balls().at(0)->gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->mesh, PrimitiveMesh::Sphere);
  EXPECT_EQ(look->material, engine().assets().Find<Material>("PaintBall"));
}

TEST_F(Weapons, AShotSoundsThroughTheWeaponsSoundSource) {
  auto& marker = *world().FindByPath("FPSMain/Camera/Marker");
  // Added after the weapon has already run a frame, so the weapon has to find its sound source
  // even when it arrives late.
  auto* sound = marker.AddComponent<AudioSource>();
  sound->clip = engine().assets().Find<AudioClip>("ButtonClick");
  ASSERT_NE(sound->clip, nullptr);
  ASSERT_TRUE(Handler().Fire());
  EXPECT_EQ(sound->VoiceCount(), 1);
}

TEST_F(Weapons, NothingFiresWhileThePlayerIsOutOrTheGameIsPaused) {
  engine().clock().SetTimeScale(0);
  EXPECT_EQ(ShotsWhileHeld(30), 0);
  // Time runs again before the player is knocked out, so the second count of zero cannot be put
  // down to the pause. The damage of 1000 is far above the player's 200 hit points.
  engine().clock().SetTimeScale(1);
  Only<FpsPlayer>().TakeDamage(1000);
  EXPECT_EQ(ShotsWhileHeld(30), 0);
  EXPECT_EQ(Handler().NotReadyReason(), "the player is out");
}

// A scene without the shared paint still shows paintballs, in the kit's own colour.
TEST(PaintballPaint, FallsBackToTheKitsOwnColour) {
  // Declared before the engine that uses it, so it is destroyed after it.
  Device device;
  EngineOptions options;
  options.dataDir = FreshDir("kit-paint");
  Engine engine(options, device);
  // No scene is loaded and no paint is passed in, which leaves only the fallback.
  auto paint = engine.Get<KitArena>().PlayerPaint(nullptr);
  ASSERT_NE(paint, nullptr);
  EXPECT_NE(paint->color(), (Color{1, 1, 1, 1}));
  // Asking again must give the same material, so the shots share one instead of each making its
  // own.
  EXPECT_EQ(engine.Get<KitArena>().PlayerPaint(nullptr), paint);
}

}  // namespace
}  // namespace hf::test

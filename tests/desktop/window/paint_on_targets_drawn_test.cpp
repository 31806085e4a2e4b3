// Paint where the player looks for it, drawn in an off-screen window: every
// shop paint stands out on an enemy's kit, and a splat on a round pillar lies
// on its curve. With HF_PICTURE_DIR set, the pictures are saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/paint_splat.h"
#include "kit/paintball.h"
#include "open_window_match.h"
#include "picture_probe.h"
#include "platform/render/material.h"

namespace hf::test {
namespace {

struct Paint {
  const char* name;
  Rgb rgb;
};

// The paint shop's ten swatches.
// clang-format off
constexpr Paint kPaints[] = {
    {"Yellow", {0xf5, 0xd1, 0x0f}}, {"Red", {0xe0, 0x24, 0x24}},       {"White", {0xf4, 0xf4, 0xf4}},
    {"LightGreen", {0x8e, 0xe0, 0x4a}}, {"DarkBlue", {0x1f, 0x3f, 0xbf}}, {"LightBlue", {0x5c, 0xc8, 0xf2}},
    {"SeaGreen", {0x2e, 0x8b, 0x57}}, {"Orange", {0xff, 0x8c, 0x1a}},   {"Pink", {0xff, 0x69, 0xb4}},
    {"DarkGreen", {0x1e, 0x6b, 0x2a}}};
// clang-format on

class PaintOnTargets : public WindowMatchFixture {
 protected:
  PaintOnTargets() : WindowMatchFixture("paint-on-targets") {}
  // The player standing at `feet`, looking along +Z and `pitch` degrees down.
  void Stand(Vec3 feet, float pitch) {
    Player().gameObject().transform().localPosition = feet;
    Player().gameObject().transform().localRotation = Quat(1, 0, 0, 0);
    Player().Invulnerable = true;
    if (auto* movement = Player().gameObject().GetComponent<FpsMovement>()) movement->Look(0, pitch);
  }
  // Pixels of the central square (side `half` * 2) that `test` passes, comparing this frame with `before`.
  int CountChanged(const Frame& before, const Frame& after, int half, const std::function<bool(Rgb, Rgb)>& test) {
    int n = 0;
    for (int y = after.height() / 2 - half; y < after.height() / 2 + half; ++y)
      for (int x = after.width() / 2 - half; x < after.width() / 2 + half; ++x)
        n += test(before.At(x, y), after.At(x, y)) ? 1 : 0;
    return n;
  }
};

// Level 1's enemy, told to stand still, 3.5 m ahead; a splat of each paint on its chest in turn. Each one
// changes a patch of the picture, and part of that patch is nearer the paint than what was there before.
TEST_F(PaintOnTargets, EveryPaintShowsOnAnEnemy) {
  match_->StartLevel(1, 1);
  auto& arena = match_->engine().Get<KitArena>();
  ASSERT_EQ(arena.Enemies().size(), 1u);
  auto& enemy = *arena.Enemies()[0];
  enemy.SightRange = 0;
  enemy.HearingRange = 0;
  enemy.RepositionSeconds = 0;
  Vec3 at = enemy.gameObject().WorldPosition();
  Stand({at.x, 0, at.z - 3.5f}, 6.5f);
  match_->Run(10);
  Frame bare(*match_);
  Keep("paint_on_enemy_bare");
  SceneObject* splat = nullptr;
  for (const auto& paint : kPaints) {
    if (splat) match_->engine().world().Destroy(splat);
    auto material = std::make_shared<Material>();
    auto unit = [](int channel) { return static_cast<float>(channel) / 255; };
    material->SetColor("_Color", {unit(paint.rgb.r), unit(paint.rgb.g), unit(paint.rgb.b), 1});
    splat =
        SpawnPaintSplat(match_->engine(), at + Vec3(0, 0.28f, -0.5f), Vec3(0, 0, -1), material, &enemy.gameObject());
    match_->Run(2);
    Keep(std::string("paint_on_enemy_") + paint.name);
    Frame painted(*match_);
    int changed = CountChanged(bare, painted, 90, [](Rgb was, Rgb now) { return Distance(was, now) > 90; });
    int paintLike = CountChanged(bare, painted, 90, [&](Rgb was, Rgb now) {
      return Distance(was, now) > 90 && Distance(now, paint.rgb) < Distance(was, paint.rgb);
    });
    EXPECT_GT(changed, 400) << paint.name;
    EXPECT_GT(paintLike, 200) << paint.name;
  }
}

// Level 2's arena has round pillars 0.8 m across the middle; a ball off the pillar's centre line lands on the
// curve. The splat shows there in the paint's colour, wrapped round (the unit tests check every strip lies on the
// curve; this is the picture of it).
TEST_F(PaintOnTargets, ASplatLiesOnAPillarsCurve) {
  match_->StartLevel(2, 1);
  Stand({4.4f, 0, -8.5f}, 10);
  match_->Run(10);
  Frame bare(*match_);
  PaintballShot shot;
  shot.origin = Vec3(4.25f, 1.45f, -7.5f);
  shot.velocity = Vec3(0, 0, 30);
  shot.fromPlayer = true;
  shot.damage = 1;
  shot.material = match_->engine().assets().Find<Material>("PaintBall");
  ASSERT_TRUE(shot.material);
  SpawnPaintball(match_->engine(), shot);
  match_->Run(20);
  Keep("splat_on_pillar");
  Frame painted(*match_);
  Rgb yellow{0xf5, 0xd1, 0x0f};
  int paint = CountChanged(bare, painted, 200, [&](Rgb was, Rgb now) {
    return Distance(was, now) > 90 && Distance(now, yellow) < Distance(was, yellow);
  });
  EXPECT_GT(paint, 300);
}

}  // namespace
}  // namespace hf::test

// An enemy's death as seen: a burst of paint on its body, then a fall to the
// ground about its feet, and a moment lying there before its object goes inactive.
#include <algorithm>
#include <cmath>

#include "kit/aim.h"
#include "kit/fps_enemy.h"
#include "kit/kit_arena.h"
#include "kit/paint_splat.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
constexpr int kBurstSplats = 6;
constexpr float kFallSeconds = 0.6f;
constexpr float kLieSeconds = 1.2f;
}  // namespace

float FpsEnemy::DeathProgress() const { return dead_ ? std::min(1.0f, dyingFor_ / kFallSeconds) : 0.0f; }

// Has to run before Fall, because it stores the feet, rotation and axis that each Fall step starts
// from.
void FpsEnemy::BurstWithPaint(KitArena& arena) {
  auto& random = engine().random();
  Capsule body = Body();
  Vec3 centre = gameObject().WorldPosition();
  auto paint = arena.PlayerPaint(nullptr);
  for (int i = 0; i < kBurstSplats; ++i) {
    Vec3 out = DirectionOf(random.Range(-180.0f, 180.0f), random.Range(-50.0f, 50.0f));
    Vec3 at = centre + Vec3(0, random.Range(-0.5f, 0.5f) * (body.b.y - body.a.y), 0) + out * body.radius;
    SpawnPaintSplat(engine(), at, out, paint, &gameObject());
  }
  // The object's position is taken as the middle of the body: an axis 1 long with radius 0.5 puts
  // the feet 1 below.
  deathFeet_ = centre - Vec3(0, (body.b.y - body.a.y) / 2 + body.radius, 0);
  deathRotation_ = gameObject().WorldRotation();
  Vec3 side = deathRotation_ * Vec3(1, 0, 0);
  // Turning about the local x axis tips the body forwards, and about its opposite backwards.
  fallAxis_ = random.Index(2) == 0 ? side : -side;
  dyingFor_ = 0;
}

void FpsEnemy::Fall(float dt) {
  if (!gameObject().ActiveInHierarchy()) return;
  dyingFor_ += dt;
  if (dyingFor_ >= kFallSeconds + kLieSeconds) {
    gameObject().SetActive(false);
    return;
  }
  float t = DeathProgress();
  // Squaring t makes the fall start slowly and gather speed: halfway through, the tilt is 22.5 of
  // 90 degrees.
  float angle = glm::half_pi<float>() * t * t;
  Quat tilt = glm::angleAxis(angle, fallAxis_);
  Capsule body = Body();
  float halfHeight = (body.b.y - body.a.y) / 2 + body.radius;
  gameObject().SetWorldRotation(tilt * deathRotation_);
  // Rebuilt from the stored feet, so no error adds up. The last term lifts the axis to one radius
  // above the ground, where a lying body rests.
  gameObject().SetWorldPosition(deathFeet_ + tilt * Vec3(0, halfHeight, 0) + Vec3(0, body.radius * t, 0));
}

}  // namespace hf

/*
 * Flies a ball one straight segment a frame and ends it at the first thing the segment meets. The
 * update hands both ends of the step to the sweep, which keeps the earliest contact among the
 * obstacles and the opposing side. A contact goes on to the landing code, which destroys the ball
 * and deals the damage, event or splat; otherwise the ball moves and ages. SpawnPaintball fills in
 * a new ball from the shot and leaves gravity and lifetime at their defaults.
 */
#include "kit/paintball.h"

#include <optional>

#include "kit/capsule.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_feedback.h"
#include "kit/paint_splat.h"
#include "platform/render/scene_3d.h"

namespace hf {

HF_DEFINE_COMPONENT(Paintball)
void Paintball::Reflect(TypeBuilder<Paintball>& t) {
  HF_FIELD(t, Velocity);
  HF_FIELD(t, Damage);
  HF_FIELD(t, Radius);
  HF_FIELD(t, FromPlayer);
  HF_FIELD(t, Gravity);
  HF_FIELD(t, Lifetime);
}

namespace {

// `point` is the ball's centre at contact, one ball radius off the surface. At most one of `enemy`
// and `player` is set; with both null an obstacle was hit, and only then are the normal and curve
// fields filled in.
struct Impact {
  float fraction = 0;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float curveRadius = 0;
  Vec3 curveAxis{0, 0, 0};
  FpsEnemy* enemy = nullptr;
  FpsPlayer* player = nullptr;
};

// The outward normal of a capsule at a point near its surface.
Vec3 CapsuleNormal(const Capsule& body, const Vec3& point) {
  Vec3 axis = body.b - body.a;
  float lengthSquared = glm::dot(axis, axis);
  // A capsule of zero length counts as a sphere round `a`, which also avoids dividing by zero.
  float along = lengthSquared > 0 ? glm::clamp(glm::dot(point - body.a, axis) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  Vec3 out = point - (body.a + axis * along);
  return glm::length(out) > 1e-6f ? glm::normalize(out) : Vec3(0, 1, 0);
}

std::optional<Impact> FirstImpact(const Paintball& ball, KitArena& arena, const Vec3& from, const Vec3& to) {
  std::optional<Impact> best;
  auto consider = [&](float fraction, Impact what) {
    // On equal fractions the earlier candidate stays, so an obstacle, tried first, wins over a
    // body behind its surface.
    if (best && best->fraction <= fraction) return;
    what.fraction = fraction;
    what.point = from + (to - from) * fraction;
    best = what;
  };
  if (auto surface = arena.Obstacles().SweepSphere(from, to, ball.Radius)) {
    Impact wall;
    wall.normal = surface->normal;
    wall.curveRadius = surface->curveRadius;
    wall.curveAxis = surface->curveAxis;
    consider(surface->fraction, wall);
  }
  if (ball.FromPlayer) {
    for (auto* enemy : arena.Enemies()) {
      if (enemy->IsDead()) continue;
      Impact hit;
      hit.enemy = enemy;
      if (auto t = SweepSphereCapsule(from, to, ball.Radius, enemy->SteppedBody())) consider(*t, hit);
    }
  } else if (auto* player = arena.Player()) {
    Impact hit;
    hit.player = player;
    if (auto t = SweepSphereCapsule(from, to, ball.Radius, player->Body())) consider(*t, hit);
  }
  return best;
}

std::shared_ptr<Material> PaintOf(const SceneObject& ball) {
  auto* look = ball.GetComponent<MeshRenderer>();
  return look ? look->material : nullptr;
}

void Land(Paintball& ball, const Impact& impact) {
  auto& engine = ball.engine();
  // The paint is fetched before the object is destroyed. Damage and velocity are still read
  // afterwards, so the ball must stay readable until this function returns.
  auto paint = PaintOf(ball.gameObject());
  engine.world().Destroy(&ball.gameObject());
  if (impact.player) {
    impact.player->TakeHitFrom(ball.Damage, ball.Velocity);
  } else if (impact.enemy) {
    Vec3 normal = CapsuleNormal(impact.enemy->SteppedBody(), impact.point);
    impact.enemy->TakeDamage(ball.Damage);
    ReportKitEvent(engine, KitEventKind::EnemyHit, impact.point, ball.Velocity, ball.FromPlayer);
    // Asked after the damage, so an enemy killed by this ball gets no splat.
    if (impact.enemy->IsDead()) return;
    SpawnPaintSplat(engine, impact.point - normal * ball.Radius, normal, paint, &impact.enemy->gameObject());
  } else {
    ReportKitEvent(engine, KitEventKind::SurfaceHit, impact.point, ball.Velocity, ball.FromPlayer);
    SplatSurface surface{impact.normal, impact.curveRadius, impact.curveAxis};
    SpawnPaintSplat(engine, impact.point - impact.normal * ball.Radius, surface, paint, nullptr);
  }
}

}  // namespace

void Paintball::Update() {
  float dt = engine().clock().DeltaTime();
  // With game time stopped the ball neither moves nor ages.
  if (dt <= 0) return;
  Vec3 from = gameObject().WorldPosition();
  // Velocity changes before the step uses it: at gravity 2 and a 0.02 s frame, y speed drops by
  // 0.04 and this step already falls 0.0008 further.
  Velocity.y -= Gravity * dt;
  Vec3 to = from + Velocity * dt;
  if (auto impact = FirstImpact(*this, engine().Get<KitArena>(), from, to)) return Land(*this, *impact);
  gameObject().SetWorldPosition(to);
  age_ += dt;
  if (age_ >= Lifetime) engine().world().Destroy(&gameObject());
}

Paintball* SpawnPaintball(Engine& engine, const PaintballShot& shot) {
  auto* object = engine.world().CreateObject("Paintball");
  object->transform().localPosition = shot.origin;
  // The scale is the diameter: a radius of 0.06 gives 0.12.
  object->transform().localScale = Vec3(shot.radius * 2);
  auto* look = object->AddComponent<MeshRenderer>();
  look->mesh = PrimitiveMesh::Sphere;
  look->material = shot.material;
  auto* ball = object->AddComponent<Paintball>();
  ball->Velocity = shot.velocity;
  ball->Damage = shot.damage;
  ball->Radius = shot.radius;
  ball->FromPlayer = shot.fromPlayer;
  return ball;
}

}  // namespace hf

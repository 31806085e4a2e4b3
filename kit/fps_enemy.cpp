#include "kit/fps_enemy.h"

#include <algorithm>
#include <cmath>

#include "kit/aim.h"
#include "kit/collision_world.h"
#include "kit/fps_player.h"
#include "kit/kit_feedback.h"
#include "kit/kit_arena.h"
#include "kit/paintball.h"
#include "kit/shot_sound.h"
#include "platform/core/engine.h"
#include "platform/kit/shooter_kit_hooks.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsEnemy)
void FpsEnemy::Reflect(TypeBuilder<FpsEnemy>& t) {
  t.Field("HitPoints", &FpsEnemy::HitPoints);
  t.Field("SightRange", &FpsEnemy::SightRange);
  t.Field("AttackRange", &FpsEnemy::AttackRange);
  t.Field("KeepDistance", &FpsEnemy::KeepDistance);
  t.Field("MoveSpeed", &FpsEnemy::MoveSpeed);
  t.Field("StrafeSpeed", &FpsEnemy::StrafeSpeed);
  t.Field("FireInterval", &FpsEnemy::FireInterval);
  t.Field("FirstShotDelay", &FpsEnemy::FirstShotDelay);
  t.Field("Damage", &FpsEnemy::Damage);
  t.Field("PaintballSpeed", &FpsEnemy::PaintballSpeed);
  t.Field("AimSpread", &FpsEnemy::AimSpread);
  t.Field("Radius", &FpsEnemy::Radius);
  t.Field("Height", &FpsEnemy::Height);
  t.Field("AlertRadius", &FpsEnemy::AlertRadius);
  t.Field("PaintballMaterial", &FpsEnemy::PaintballMaterial);
  t.Field("State", &FpsEnemy::State);
  t.Method("TakeDamage", &FpsEnemy::TakeDamage);
  t.Method("Die", &FpsEnemy::Die);
  t.Method("Alert", &FpsEnemy::Alert);
}

namespace {

// Closer than this the player is "right here" and gives no direction.
constexpr float kTooCloseToAim = 1e-3f;

Vec3 RightOf(const Vec3& ahead) { return {ahead.z, 0, -ahead.x}; }

}  // namespace

void FpsEnemy::TakeDamage(float damage) {
  if (dead_ || !std::isfinite(damage) || damage <= 0) return;
  Alert();
  AlertNeighbours();
  HitPoints = std::max(0.0f, HitPoints - damage);
  if (HitPoints <= 0) Die();
}

void FpsEnemy::AlertNeighbours() {
  Vec3 here = gameObject().WorldPosition();
  for (auto* other : engine().Get<KitArena>().LivingEnemies())
    if (glm::distance(other->gameObject().WorldPosition(), here) <= AlertRadius) other->Alert();
}

void FpsEnemy::Die() {
  if (dead_) return;
  dead_ = true;
  HitPoints = 0;
  State = EnemyState::Dead;
  if (auto* hooks = InstalledShooterKitHooks(engine())) hooks->EnemyDied();
  gameObject().SetActive(false);
}

Capsule FpsEnemy::Body() const {
  const auto& object = gameObject();
  Vec3 scale = object.WorldScale();
  float radius = Radius * std::max(std::abs(scale.x), std::abs(scale.z));
  float height = Height * std::abs(scale.y);
  return UprightCapsule(object.WorldPosition() - Vec3(0, height / 2, 0), radius, height);
}

Vec3 FpsEnemy::Eye() const { return Body().b; }

void FpsEnemy::Update() {
  float dt = engine().clock().DeltaTime();
  if (dead_ || dt <= 0) return;
  auto& arena = engine().Get<KitArena>();
  auto* player = arena.Player();
  auto senses = Sense(player, arena);
  auto next = NextEnemyState(State, senses, {SightRange, AttackRange});
  if (next != State) Enter(next);
  if (player && State != EnemyState::Idle) Act(*player, senses, arena, dt);
}

EnemySenses FpsEnemy::Sense(FpsPlayer* player, KitArena& arena) const {
  EnemySenses senses;
  senses.alerted = alerted_;
  if (!player || player->IsDead()) return senses;
  senses.playerAlive = true;
  Vec3 toPlayer = player->gameObject().WorldPosition() - gameObject().WorldPosition();
  senses.distance = glm::length(Vec3(toPlayer.x, 0, toPlayer.z));
  senses.playerInSight = arena.Obstacles().ClearLine(Eye(), player->Body().b);
  return senses;
}

void FpsEnemy::Enter(EnemyState next) {
  if (next == EnemyState::Attack) {
    shotTimer_ = FirstShotDelay;
    strafeTimer_ = 0;
  }
  State = next;
}

void FpsEnemy::Act(const FpsPlayer& player, const EnemySenses& senses, KitArena& arena, float dt) {
  Vec3 toPlayer = player.gameObject().WorldPosition() - gameObject().WorldPosition();
  toPlayer.y = 0;
  Vec3 ahead = senses.distance > kTooCloseToAim ? toPlayer / senses.distance
                                                : DirectionOf(YawOf(gameObject().WorldRotation()), 0);
  gameObject().SetWorldRotation(YawRotation(YawOf(ahead)));
  if (State == EnemyState::Chase) {
    if (senses.distance > KeepDistance) Walk(ahead * (MoveSpeed * dt), arena);
    return;
  }
  Walk(AttackVelocity(ahead, senses, dt) * dt, arena);
  shotTimer_ -= dt;
  if (shotTimer_ > 0) return;
  Shoot(player, ahead, arena);
  shotTimer_ = FireInterval * engine().random().Range(0.8f, 1.2f);
}

// Sideways, changing sides now and then at random, while keeping to a fair range.
Vec3 FpsEnemy::AttackVelocity(const Vec3& ahead, const EnemySenses& senses, float dt) {
  strafeTimer_ -= dt;
  if (strafeTimer_ <= 0) {
    auto& random = engine().random();
    strafeSign_ = random.Index(2) == 0 ? -1.0f : 1.0f;
    strafeTimer_ = random.Range(1.0f, 2.5f);
  }
  Vec3 velocity = RightOf(ahead) * (strafeSign_ * StrafeSpeed);
  if (senses.distance < KeepDistance)
    velocity -= ahead * MoveSpeed;
  else if (senses.distance > AttackRange * 0.8f)
    velocity += ahead * (MoveSpeed * 0.5f);
  return velocity;
}

void FpsEnemy::Walk(const Vec3& delta, KitArena& arena) {
  if (glm::length(delta) <= 0) return;
  Capsule body = Body();
  Vec3 centre = gameObject().WorldPosition();
  Vec3 half{body.radius, (body.b.y - body.a.y) / 2 + body.radius, body.radius};
  Vec3 moved = SlideBox(arena.Obstacles(), Aabb::Around(centre, half), delta);
  // Stopped by a wall while strafing: try the other way next.
  if (State == EnemyState::Attack && glm::length(moved) < glm::length(delta) * 0.5f) strafeSign_ = -strafeSign_;
  gameObject().SetWorldPosition(centre + moved);
}

void FpsEnemy::Shoot(const FpsPlayer& player, const Vec3& ahead, KitArena& arena) {
  Vec3 muzzle = Eye() + ahead * (Body().radius + 0.25f);
  Vec3 chest = player.gameObject().WorldPosition() + Vec3(0, player.BodyHeight * 0.6f, 0);
  Vec3 aim = chest - muzzle;
  if (!(glm::length(aim) > 0)) return;
  PaintballShot shot;
  shot.origin = muzzle;
  shot.velocity = Scatter(glm::normalize(aim), AimSpread, engine().random()) * PaintballSpeed;
  shot.damage = Damage;
  shot.fromPlayer = false;
  shot.material = arena.EnemyPaint(PaintballMaterial);
  SpawnPaintball(engine(), shot);
  PlayShotSound(gameObject());
  ReportKitEvent(engine(), KitEventKind::EnemyShot, muzzle, shot.velocity);
}

}  // namespace hf

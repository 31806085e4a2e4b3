/*
 * Runs an enemy's turn each frame: Update refreshes the stored placement, Sense gathers what the
 * enemy knows, NextEnemyState picks a state from that, Enter sets up a changed state and Act
 * carries it out. Enter starts the burst, cover and search counters, Act runs them down, and Sense
 * reports them as finished on a later frame. Hits and alarms from others only raise a flag that
 * the next Sense with a living player turns into an alarm. Once dead, the enemy skips all of this
 * and Update only calls Fall.
 */
#include "kit/fps_enemy.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "kit/aim.h"
#include "kit/collision_world.h"
#include "kit/enemy_skill.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "kit/kit_feedback.h"
#include "kit/paintball.h"
#include "kit/shot_sound.h"
#include "platform/engine/engine.h"
#include "platform/kit/shooter_kit_hooks.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsEnemy)
void FpsEnemy::Reflect(TypeBuilder<FpsEnemy>& t) {
  HF_FIELD(t, HitPoints);
  HF_FIELD(t, SightRange);
  HF_FIELD(t, ViewAngle);
  HF_FIELD(t, HearingRange);
  HF_FIELD(t, AttackRange);
  HF_FIELD(t, KeepDistance);
  HF_FIELD(t, MoveSpeed);
  HF_FIELD(t, StrafeSpeed);
  HF_FIELD(t, Skill);
  HF_FIELD(t, FirstShotDelay);
  HF_FIELD(t, FireInterval);
  HF_FIELD(t, BurstShots);
  HF_FIELD(t, CoverSeconds);
  HF_FIELD(t, AimSpread);
  HF_FIELD(t, Damage);
  HF_FIELD(t, PaintballSpeed);
  HF_FIELD(t, Radius);
  HF_FIELD(t, Height);
  HF_FIELD(t, AlertRadius);
  HF_FIELD(t, RepositionSeconds);
  HF_FIELD(t, FlankSpread);
  HF_FIELD(t, PaintballMaterial);
  HF_FIELD(t, State);
  HF_METHOD(t, TakeDamage);
  HF_METHOD(t, Die);
  HF_METHOD(t, Alert);
}

namespace {

// Closer than this the player is noticed whichever way the enemy faces.
constexpr float kNoticeAllRound = 3;
// Firing goes on up to this much beyond the attack range.
constexpr float kAttackRangeSlack = 1.25f;
// Back in sight after cover, it reacts this much faster than at first sight.
constexpr float kReturnReaction = 0.5f;
constexpr float kSearchSeconds = 5;
// Metres over the ground from the last known place.
constexpr float kReachedGoal = 1.0f;

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }
// The object sits at the body's middle, so the capsule is built from half a height lower: a centre
// at y = 1 with height 2 starts at y = 0.
Capsule BodyAt(const Vec3& centre, float radius, float height) {
  return UprightCapsule(centre - Vec3(0, height / 2, 0), radius, height);
}
// Facing +Z (0, 0, 1) gives +X (1, 0, 0). The result is as long as a flat input, so a unit vector
// stays one.
Vec3 RightOf(const Vec3& ahead) { return {ahead.z, 0, -ahead.x}; }

}  // namespace

void FpsEnemy::Awake() {
  path_.reserve(kMaxPathPoints);
  ApplySkill();
  Locate();
}

void FpsEnemy::Locate() {
  std::tie(bodyRadius_, bodyHeight_) = ScaledSize();
  LocateMoved();
}

// Uses the size kept by the last Locate, so a change of scale shows only after Locate runs again.
void FpsEnemy::LocateMoved() {
  at_ = gameObject().WorldPosition();
  body_ = BodyAt(at_, bodyRadius_, bodyHeight_);
}

void FpsEnemy::ApplySkill() {
  if (Skill <= 0) return;
  auto skill = SkillForLevel(Skill);
  FirstShotDelay = skill.reactionSeconds;
  FireInterval = skill.shotInterval;
  BurstShots = skill.burstShots;
  // Enter varies this mean by a quarter either way: 1.5 and 2.5 give 2, which becomes 1.5 to 2.5
  // seconds again.
  CoverSeconds = (skill.coverSecondsMin + skill.coverSecondsMax) / 2;
  AimSpread = skill.aimSpread;
  Damage = skill.damage;
  PaintballSpeed = skill.paintballSpeed;
}

void FpsEnemy::TakeDamage(float damage) {
  // A NaN would slip past the `<= 0` test, hence isfinite, which turns away infinite damage as
  // well.
  if (dead_ || !std::isfinite(damage) || damage <= 0) return;
  Alert();
  auto& arena = engine().Get<KitArena>();
  AlertNeighbours(arena, AlertRadius);
  HitPoints = std::max(0.0f, HitPoints - damage);
  if (HitPoints <= 0) Die();
}

void FpsEnemy::AlertNeighbours(KitArena& arena, float radius) {
  // Reads the object itself because a hit can land between this enemy's steps. The neighbours are
  // measured where they last stepped.
  Vec3 here = gameObject().WorldPosition();
  for (auto* other : arena.Enemies())
    if (other != this && !other->IsDead() && glm::distance(other->at_, here) <= radius) other->Alert();
}

void FpsEnemy::Die() {
  if (dead_) return;
  // Set before the hooks and events below, so a call back into Die or TakeDamage from them returns
  // at once and the death is counted once.
  dead_ = true;
  HitPoints = 0;
  State = EnemyState::Dead;
  seesPlayer_ = false;
  velocity_ = Vec3(0);
  if (auto* hooks = InstalledShooterKitHooks(engine())) hooks->EnemyDied();
  ReportKitEvent(engine(), KitEventKind::EnemyKilled, body_.b, {0, 0, 0}, true);
  BurstWithPaint(engine().Get<KitArena>());
}

std::pair<float, float> FpsEnemy::ScaledSize() const {
  Vec3 scale = gameObject().WorldScale();
  // A capsule is round, so the wider of x and z sets its radius, and mirrored scales count by
  // size. Scale (2, 3, -1) with Radius 0.5 and Height 2 gives 1 and 6.
  return {Radius * std::max(std::abs(scale.x), std::abs(scale.z)), Height * std::abs(scale.y)};
}

Capsule FpsEnemy::Body() const {
  auto [radius, height] = ScaledSize();
  return BodyAt(gameObject().WorldPosition(), radius, height);
}

Vec3 FpsEnemy::Eye() const { return body_.b; }

// Both without an angle in between: ten enemies ask many times a frame, and the trigonometry was a tenth of it.
Vec3 FpsEnemy::Ahead() const {
  Vec3 flat = Flat(gameObject().WorldRotation() * Vec3(0, 0, 1));
  float length = glm::length(flat);
  // Looking straight up or down leaves no ground direction; +Z stands in for it and avoids a
  // division by zero.
  return length > 1e-6f ? flat / length : Vec3(0, 0, 1);
}

// The turn about Y from +Z to the direction, from the half angle's cosine and sine.
void FpsEnemy::Face(const Vec3& direction) {
  Vec3 flat = Flat(direction);
  float length = glm::length(flat);
  // Too short a direction, or NaN, keeps the present facing.
  if (!(length > 1e-3f)) return;
  float cosine = flat.z / length;
  // Toward +X the cosine is 0 and both halves are 0.707, a quarter turn. The max guards against
  // rounding that takes the cosine just past 1 or -1.
  float halfCos = std::sqrt(std::max(0.0f, (1 + cosine) / 2)), halfSin = std::sqrt(std::max(0.0f, (1 - cosine) / 2));
  // The cosine is the same for left and right; the sign of x tells them apart.
  if (flat.x < 0) halfSin = -halfSin;
  gameObject().SetWorldRotation(glm::normalize(Quat(halfCos, 0, halfSin, 0)));
}

void FpsEnemy::Update() {
  float dt = engine().clock().DeltaTime();
  // Steer divides by dt, so a frame in which no time passes must stop here.
  if (dt <= 0) return;
  if (dead_) return Fall(dt);
  // Must come before the senses and movement, which work from at_ and body_; something else may
  // have moved or scaled the object.
  Locate();
  auto& arena = engine().Get<KitArena>();
  auto* player = arena.Player();
  auto senses = Sense(player, arena);
  auto next = NextEnemyState(State, senses);
  if (next != State) Enter(next, player, arena);
  if (player && State != EnemyState::Idle) {
    idleFor_ = 0;
    Act(*player, arena, dt);
  } else {
    // Standing idle is not being stuck: passing false restarts the stuck watch from here.
    velocity_ = Vec3(0);
    WatchForStuck(false, arena, dt);
    // Nobody stands about at range: after a short while it goes looking.
    if (player && !player->IsDead() && RepositionSeconds > 0) {
      // A negative limit means none is drawn yet. With 2 seconds set, it falls between 1.34 and
      // 2.66.
      if (idleLimit_ < 0) idleLimit_ = RepositionSeconds * engine().random().Range(0.67f, 1.33f);
      idleFor_ += dt;
      if (idleFor_ >= idleLimit_) Alert(), idleFor_ = 0, idleLimit_ = -1;
    }
  }
}

bool FpsEnemy::CanSee(const FpsPlayer& player, KitArena& arena) const {
  Vec3 toPlayer = player.gameObject().WorldPosition() - at_;
  float distance = glm::length(Flat(toPlayer));
  // Beyond sight range nothing is seen, so no line need be traced.
  if (distance > SightRange) return false;
  if (distance > kNoticeAllRound && distance > 1e-3f) {
    // Compares cosines, where a smaller one means a wider angle: a ViewAngle of 120 puts the edge
    // at cos 60 = 0.5.
    float cosine = glm::dot(Flat(toPlayer) / distance, Ahead());
    // The field of view's edge, worked out again only when the angle changes.
    if (ViewAngle != viewAngleFor_) viewAngleFor_ = ViewAngle, viewEdgeCosine_ = std::cos(glm::radians(ViewAngle / 2));
    if (cosine < viewEdgeCosine_) return false;
  }
  return arena.Obstacles().ClearLine(Eye(), player.Body().b);
}

EnemySenses FpsEnemy::Sense(FpsPlayer* player, KitArena& arena) {
  EnemySenses senses;
  seesPlayer_ = false;
  // With no living player an alert stays pending, as alerted_ is cleared only further down.
  if (!player || player->IsDead()) return senses;
  senses.playerAlive = true;
  Vec3 playerAt = player->gameObject().WorldPosition();
  // Once engaged it keeps its eyes on the player; idle or searching it looks ahead only.
  seesPlayer_ = CanSee(*player, arena);
  senses.seesPlayer = seesPlayer_;
  if (seesPlayer_) {
    lastKnown_ = playerAt;
    // Neighbours are told at the moment of spotting, not on every frame in sight; sawPlayer_ holds
    // the previous answer.
    if (!sawPlayer_) AlertNeighbours(arena, AlertRadius);
  }
  sawPlayer_ = seesPlayer_;
  const auto& shot = arena.LastPlayerShot();
  bool heard = shot.time > heardUpTo_ && glm::distance(shot.where, at_) <= HearingRange;
  // Shots out of earshot are marked too, so walking closer later does not make an old shot heard.
  if (shot.time > heardUpTo_) heardUpTo_ = shot.time;
  if (heard || alerted_) {
    senses.alarmed = true;
    // An alarm gives away where the player is now, even unseen.
    lastKnown_ = playerAt;
    alerted_ = false;
  }
  Vec3 here = at_;
  senses.reachedGoal =
      glm::length(Flat(lastKnown_ - here)) < kReachedGoal || (State == EnemyState::Chase && pathIndex_ >= path_.size());
  // burstLeft_ is also 0 before the first attack, so it counts only while attacking.
  senses.burstDone = State == EnemyState::Attack && burstLeft_ <= 0;
  senses.coverOver = coverTimer_ <= 0;
  senses.searchOver = searchTimer_ <= 0;
  return senses;
}

void FpsEnemy::Enter(EnemyState next, const FpsPlayer* player, KitArena& arena) {
  auto& random = engine().random();
  // A plan still waiting belongs to the state being left, and Act would otherwise carry it out in
  // the new one.
  planWaiting_ = false;
  switch (next) {
    case EnemyState::Attack:
      // At least one shot, or the burst would count as done before it began.
      burstLeft_ = std::max(1, BurstShots);
      // Reads the state being left, so State may change only at the end of Enter. A delay of 0.8
      // becomes 0.4 after cover.
      shotTimer_ = FirstShotDelay * (State == EnemyState::Cover ? kReturnReaction : 1.0f);
      strafeTimer_ = 0;
      path_.clear();
      break;
    case EnemyState::Cover: {
      coverTimer_ = CoverSeconds * random.Range(0.75f, 1.25f);
      Vec3 spot;
      path_.clear();
      pathIndex_ = 0;
      if (player && PickCover(*player, arena, spot)) PlanPath(arena, spot);
      break;
    }
    case EnemyState::Chase:
      PlanApproach(arena);
      repathTimer_ = 1;
      break;
    case EnemyState::Search: {
      searchTimer_ = kSearchSeconds;
      Vec3 spot;
      path_.clear();
      if (PickNearby(arena, lastKnown_, 4, spot)) PlanPath(arena, spot);
      break;
    }
    case EnemyState::Idle:
    case EnemyState::Dead: path_.clear(); break;
  }
  State = next;
}

void FpsEnemy::Act(const FpsPlayer& player, KitArena& arena, float dt) {
  Vec3 here = at_;
  // Until a search is granted, the enemy follows the straight line PlanPath left in path_.
  if (planWaiting_) PlanPath(arena, goal_);
  switch (State) {
    case EnemyState::Attack: return Fight(player, arena, dt);
    case EnemyState::Cover: {
      coverTimer_ -= dt;
      Vec3 velocity = PathVelocity(MoveSpeed);
      if (glm::length(velocity) > 0) {
        Face(velocity);
      } else {
        // No cover to be had (or there already): keep moving sideways.
        Face(lastKnown_ - here);
        strafeTimer_ -= dt;
        if (strafeTimer_ <= 0) strafeSign_ = -strafeSign_, strafeTimer_ = engine().random().Range(0.8f, 1.6f);
        // Only an empty path, when no cover was found, brings the sidestep. A path walked to its
        // end is not empty, so the enemy asks for no movement there.
        if (path_.empty()) velocity = RightOf(Ahead()) * (strafeSign_ * StrafeSpeed);
      }
      return Steer(velocity, arena, dt);
    }
    case EnemyState::Chase: {
      repathTimer_ -= dt;
      detourLeft_ -= dt;
      // A detour set by WatchForStuck must run its time first, since a new approach would replace
      // its path. After that, it plans again each second, or sooner if the last known place has
      // moved over 1.5 m.
      if (detourLeft_ <= 0 &&
          (repathTimer_ <= 0 || (!path_.empty() && glm::distance(approachFor_, lastKnown_) > 1.5f))) {
        PlanApproach(arena);
        repathTimer_ = 1;
      }
      Vec3 velocity = PathVelocity(MoveSpeed);
      Face(glm::length(velocity) > 0 ? velocity : lastKnown_ - here);
      return Steer(velocity, arena, dt);
    }
    case EnemyState::Search: {
      searchTimer_ -= dt;
      Vec3 velocity = PathVelocity(MoveSpeed * 0.6f);
      Vec3 spot;
      // The next wandering point is planned once the path runs out, and walking to it starts on
      // the following frame.
      if (glm::length(velocity) == 0 && PickNearby(arena, lastKnown_, 5, spot)) PlanPath(arena, spot);
      if (glm::length(velocity) > 0) Face(velocity);
      return Steer(velocity, arena, dt);
    }
    case EnemyState::Idle:
    case EnemyState::Dead: break;
  }
}

// In sight: face the player, keep to a fair range while moving sideways, and fire the burst.
void FpsEnemy::Fight(const FpsPlayer& player, KitArena& arena, float dt) {
  Vec3 toPlayer = Flat(player.gameObject().WorldPosition() - at_);
  float distance = glm::length(toPlayer);
  if (distance > 1e-3f) Face(toPlayer);
  Vec3 ahead = Ahead();
  strafeTimer_ -= dt;
  if (strafeTimer_ <= 0) {
    auto& random = engine().random();
    strafeSign_ = random.Index(2) == 0 ? -1.0f : 1.0f;
    strafeTimer_ = random.Range(1.0f, 2.5f);
  }
  Vec3 velocity = RightOf(ahead) * (strafeSign_ * StrafeSpeed);
  // With the default ranges: under 5 m it backs away while strafing, from 5 to 9.6 it only
  // strafes, up to 12 it drifts in at half speed, and beyond that it follows a path.
  if (distance < KeepDistance) {
    velocity -= ahead * MoveSpeed;
  } else if (distance > AttackRange) {
    // Closing in, it keeps to its own side of the group's fan.
    detourLeft_ -= dt;
    // Enter clears the path, so the first step out of range plans at once unless a detour is
    // running.
    if (detourLeft_ <= 0 && (repathTimer_ <= 0 || path_.empty())) PlanApproach(arena), repathTimer_ = 1;
    repathTimer_ -= dt;
    velocity = PathVelocity(MoveSpeed) + velocity * 0.3f;
  } else if (distance > AttackRange * 0.8f) {
    velocity += ahead * (MoveSpeed * 0.5f);
  }
  Steer(velocity, arena, dt);
  shotTimer_ -= dt;
  // The timer keeps falling while the player is too far off, so a shot that came due then is fired
  // as soon as the range allows. By default that is 15 m.
  if (shotTimer_ > 0 || burstLeft_ <= 0 || distance > AttackRange * kAttackRangeSlack) return;
  Shoot(player, arena);
  --burstLeft_;
  shotTimer_ = FireInterval * engine().random().Range(0.85f, 1.15f);
}

void FpsEnemy::Shoot(const FpsPlayer& player, KitArena& arena) {
  Vec3 ahead = Ahead();
  // Starts 0.25 m outside its own capsule. Steer has already run, so this is the position after
  // the frame's step.
  Vec3 muzzle = Eye() + ahead * (body_.radius + 0.25f);
  Vec3 chest = player.gameObject().WorldPosition() + Vec3(0, player.BodyHeight * 0.6f, 0);
  Vec3 aim = chest - muzzle;
  // A zero vector cannot be normalized.
  if (!(glm::length(aim) > 0)) return;
  PaintballShot shot;
  shot.origin = muzzle;
  // Aimed at where the player is now, with no lead for their movement; the speed is applied after
  // the scatter.
  shot.velocity = Scatter(glm::normalize(aim), AimSpread, engine().random()) * PaintballSpeed;
  shot.damage = Damage;
  shot.fromPlayer = false;
  shot.material = arena.EnemyPaint(PaintballMaterial);
  SpawnPaintball(engine(), shot);
  PlayShotSound(gameObject());
  lastShotAt_ = engine().clock().GameTime();
  ReportKitEvent(engine(), KitEventKind::EnemyShot, muzzle, shot.velocity);
}

}  // namespace hf

// How an enemy moves: along paths on the arena's nav grid, to cover, apart
// from the other enemies, and out of any spot where it has stopped moving.
#include <algorithm>
#include <cmath>

#include "kit/aim.h"
#include "kit/collision_world.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {

// A waypoint this close counts as reached.
constexpr float kWaypointReached = 0.3f;
// Enemies keep this much clear space between their bodies.
constexpr float kPersonalSpace = 1.5f;
// How hard a crowded enemy is pushed away, against its own pace.
constexpr float kSeparationPush = 2.5f;
// Not moved this far in kStuckSeconds while it wants to move: it is stuck.
constexpr float kStuckDistance = 0.25f;
constexpr float kStuckSeconds = 2;
// A detour is followed this long before the enemy plans for its goal again.
constexpr float kDetourSeconds = 1.5f;
// Cover is looked for on rings this far out, every kCoverStepDegrees.
constexpr float kCoverRings[] = {2.0f, 3.5f, 5.0f, 7.0f};
constexpr int kCoverStepDegrees = 30;
// An approach ends this far from the player, as a fraction of the attack range.
constexpr float kStandOff = 0.75f;

// Degrees from `from` to `to`, in -180..180.
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

bool FpsEnemy::PlanPath(KitArena& arena, const Vec3& to) {
  goal_ = to;
  pathIndex_ = 0;
  Vec3 here = at_;
  planWaiting_ = !arena.TakePathSearch();
  if (planWaiting_ || !arena.Navigation(body_.radius).FindPath(here, to, path_, kMaxPathPoints)) {
    // No way found on the grid (or no search this frame): head straight for it and let the stuck watch find a
    // detour.
    path_.clear();
    path_.push_back(to);
    path_.back().y = here.y;
    return false;
  }
  for (auto& point : path_) point.y = here.y;
  return true;
}

Vec3 FpsEnemy::PathVelocity(float speed) {
  Vec3 here = at_;
  while (pathIndex_ < path_.size() && glm::length(Flat(path_[pathIndex_] - here)) < kWaypointReached) ++pathIndex_;
  if (pathIndex_ >= path_.size()) return Vec3(0);
  Vec3 toward = Flat(path_[pathIndex_] - here);
  float distance = glm::length(toward);
  float dt = engine().clock().DeltaTime();
  // Never overshoot the last waypoint.
  float pace = pathIndex_ + 1 == path_.size() && dt > 0 ? std::min(speed, distance / dt) : speed;
  return toward / distance * pace;
}

bool FpsEnemy::PickCover(const FpsPlayer& player, KitArena& arena, Vec3& spot) {
  const auto& nav = arena.Navigation(body_.radius);
  const auto& solid = arena.Obstacles();
  Vec3 here = at_;
  Vec3 playerHead = player.Body().b;
  float eyeAbove = Eye().y - here.y;
  float best = 1e30f;
  for (float ring : kCoverRings) {
    for (int degrees = 0; degrees < 360; degrees += kCoverStepDegrees) {
      Vec3 at = here + DirectionOf(static_cast<float>(degrees), 0) * ring;
      if (!nav.Walkable(at) || glm::length(Flat(at - playerHead)) < KeepDistance) continue;
      // Hidden: the player's head cannot see where its eye would be.
      if (solid.ClearLine(at + Vec3(0, eyeAbove, 0), playerHead)) continue;
      float crowd = 0;
      for (auto* other : arena.Enemies())
        if (other != this && !other->IsDead()) {
          if (glm::distance(Flat(other->at_), Flat(at)) < 1.5f) crowd += 5;
          // Another's chosen cover is taken: each picks its own.
          if (other->State == EnemyState::Cover && !other->path_.empty() &&
              glm::distance(Flat(other->goal_), Flat(at)) < 2.5f)
            crowd += 5;
        }
      float score = ring + crowd;
      if (score < best) best = score, spot = at;
    }
    if (best < 1e30f) return true;
  }
  return false;
}

float FpsEnemy::FlankBearing(KitArena& arena, const Vec3& target) {
  if (flankSet_) return flankBearing_;
  // Its place in the fan follows where it stands among the living, seen from the player.
  Vec3 centre{0, 0, 0};
  int count = 0;
  for (auto* other : arena.Enemies())
    if (!other->IsDead()) centre += Flat(other->at_), ++count;
  float middle = count > 0 ? YawOf(centre / static_cast<float>(count) - Flat(target)) : YawOf(at_ - target);
  float mine = Turn(middle, YawOf(Flat(at_ - target)));
  int rank = 0;
  for (auto* other : arena.Enemies()) {
    if (other == this || other->IsDead()) continue;
    float theirs = Turn(middle, YawOf(Flat(other->at_ - target)));
    if (theirs < mine || (theirs == mine && other < this)) ++rank;
  }
  float share = count > 1 ? (static_cast<float>(rank) + 0.5f) / static_cast<float>(count) * 2 - 1 : 0;
  flankBearing_ = middle + share * FlankSpread;
  flankSet_ = true;
  return flankBearing_;
}

// A spot it can stand on and see the player's last place from; failing that, the place itself.
Vec3 FpsEnemy::ApproachSpot(KitArena& arena, const Vec3& target) {
  float standOff = AttackRange * kStandOff;
  if (glm::length(Flat(at_ - target)) <= standOff + 1) return target;
  const auto& nav = arena.Navigation(body_.radius);
  float eyeAbove = Eye().y - at_.y;
  Vec3 head = target + Vec3(0, 1.5f, 0);
  for (float pull : {1.0f, 0.6f}) {
    Vec3 spot = target + DirectionOf(FlankBearing(arena, target), 0) * (standOff * pull);
    spot.y = at_.y;
    Vec3 free = spot;
    if (!nav.Walkable(spot) && !nav.NearestWalkable(spot, free)) continue;
    free.y = at_.y;
    if (arena.Obstacles().ClearLine(free + Vec3(0, eyeAbove, 0), head)) return free;
  }
  return target;
}

void FpsEnemy::PlanApproach(KitArena& arena) {
  approachFor_ = lastKnown_;
  PlanPath(arena, ApproachSpot(arena, lastKnown_));
}

bool FpsEnemy::PickNearby(KitArena& arena, const Vec3& round, float reach, Vec3& spot) {
  const auto& nav = arena.Navigation(body_.radius);
  auto& random = engine().random();
  for (int tries = 0; tries < 8; ++tries) {
    Vec3 at = round + DirectionOf(random.Range(-180.0f, 180.0f), 0) * random.Range(reach * 0.3f, reach);
    at.y = at_.y;
    if (nav.Walkable(at)) {
      spot = at;
      return true;
    }
  }
  return false;
}

Vec3 FpsEnemy::Separation(KitArena& arena) const {
  Vec3 here = Flat(at_);
  float radius = body_.radius;
  Vec3 push{0, 0, 0};
  for (auto* other : arena.Enemies()) {
    if (other == this || other->IsDead()) continue;
    Vec3 away = here - Flat(other->at_);
    float distance = glm::length(away);
    float space = radius + other->body_.radius + kPersonalSpace;
    if (distance >= space || distance < 1e-4f) continue;
    push += away / distance * ((space - distance) / space);
  }
  return push * (MoveSpeed * kSeparationPush);
}

void FpsEnemy::Steer(Vec3 velocity, KitArena& arena, float dt) {
  bool wantsToMove = glm::length(velocity) > 0.1f;
  velocity += Separation(arena);
  Vec3 before = at_;
  Walk(velocity * dt, arena);
  velocity_ = (at_ - before) / dt;
  WatchForStuck(wantsToMove, arena, dt);
}

void FpsEnemy::Walk(const Vec3& delta, KitArena& arena) {
  if (!(glm::length(delta) > 0)) return;
  const Capsule& body = body_;
  Vec3 centre = at_;
  UprightBody upright{centre, body.radius, body.a.y - body.radius, body.b.y + body.radius};
  Vec3 next = SlideBody(arena.Obstacles(), upright, Flat(delta));
  next.y = centre.y;
  // Never inside another enemy: step out of any overlap, then clear of the walls again.
  for (auto* other : arena.Enemies()) {
    if (other == this || other->IsDead()) continue;
    Vec3 away = Flat(next - other->at_);
    float distance = glm::length(away), least = upright.radius + other->body_.radius;
    if (distance >= least) continue;
    next += distance > 1e-4f ? away / distance * (least - distance) : Vec3(least, 0, 0);
    upright.centre = next;
    next = arena.Obstacles().Separate(upright);
    next.y = centre.y;
  }
  // Stopped by a wall while strafing: try the other way next.
  if (State == EnemyState::Attack && glm::length(next - centre) < glm::length(Flat(delta)) * 0.5f)
    strafeSign_ = -strafeSign_;
  gameObject().SetWorldPosition(next);
  LocateMoved();
}

void FpsEnemy::WatchForStuck(bool wantsToMove, KitArena& arena, float dt) {
  Vec3 here = at_;
  if (!wantsToMove || glm::length(Flat(here - stuckAnchor_)) > kStuckDistance) {
    stuckAnchor_ = here;
    stuckFor_ = 0;
    return;
  }
  stuckFor_ += dt;
  if (stuckFor_ < kStuckSeconds) return;
  // Somewhere to go and going nowhere: take a detour to a free spot nearby, then on again.
  stuckFor_ = 0;
  stuckAnchor_ = here;
  Vec3 spot;
  if (PickNearby(arena, here, 3, spot)) {
    PlanPath(arena, spot);
    detourLeft_ = kDetourSeconds;
  }
  strafeSign_ = -strafeSign_;
  repathTimer_ = kDetourSeconds;
}

}  // namespace hf

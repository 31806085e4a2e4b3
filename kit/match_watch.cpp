/*
 * Samples the arena's enemies once a frame and keeps one Seen record for each, from which the
 * queries are answered. Observe compares an enemy's position and last shot time with the record,
 * then updates the sight, shot and idle times. A time of -1 means it has not happened yet.
 */
#include "kit/match_watch.h"

#include <algorithm>

#include "kit/fps_enemy.h"
#include "kit/kit_arena.h"

namespace hf {

namespace {
// Less than this in a frame is standing still.
constexpr float kStill = 1e-3f;
}  // namespace

MatchWatch::Seen& MatchWatch::Of(const FpsEnemy& enemy) {
  for (auto& s : seen_)
    if (s.enemy == &enemy) return s;
  // Growing the vector can move its records, so a reference from here holds only until the next
  // call.
  seen_.push_back({&enemy});
  seen_.back().lastPosition = enemy.gameObject().WorldPosition();
  return seen_.back();
}

void MatchWatch::Observe() {
  float dt = engine_.clock().DeltaTime();
  if (dt <= 0) return;
  double now = engine_.clock().GameTime();
  for (auto* enemy : engine_.Get<KitArena>().Enemies()) {
    auto& s = Of(*enemy);
    Vec3 at = enemy->gameObject().WorldPosition();
    bool moved = glm::distance(at, s.lastPosition) > kStill;
    bool fired = enemy->LastShotTime() > s.lastShot;
    s.lastPosition = at;
    s.lastShot = enemy->LastShotTime();
    if (enemy->IsDead()) {
      if (s.firstSight >= 0 && s.firstShot < 0) s.diedFirst = true;
      continue;
    }
    if (fired && s.firstShot < 0 && s.firstSight >= 0) s.firstShot = now;
    if (enemy->SeesPlayer() && s.firstSight < 0) s.firstSight = now;
    if (enemy->SeesPlayer() && s.firstShot < 0) s.seenBeforeShot += dt;
    // Moving, firing or losing sight starts the count again from zero; longestIdle_ keeps the
    // peak.
    s.idleFor = enemy->SeesPlayer() && !moved && !fired ? s.idleFor + dt : 0;
    longestIdle_ = std::max(longestIdle_, s.idleFor);
  }
}

double MatchWatch::SlowestEngagement() const {
  double slowest = 0;
  for (const auto& s : seen_) {
    // An enemy that saw the player and has not fired yet still counts, with its time so far.
    if (s.firstSight < 0 || s.diedFirst) continue;
    slowest = std::max(slowest, s.seenBeforeShot);
  }
  return slowest;
}

int MatchWatch::EnemiesThatSawThePlayer() const {
  return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [](const Seen& s) { return s.firstSight >= 0; }));
}

}  // namespace hf

/*
 * Gathers figures on how the enemies behave over a match, one frame at a time. Observe keeps a
 * record for each enemy, comparing its position and last shot time with those of the frame before
 * to tell whether it moved or fired. The query methods work their answers out from these records
 * and running totals, so they can be asked at any point.
 */
#include "kit/match_watch.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "kit/aim.h"
#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"

namespace hf {

namespace {
// Less than this in a frame is standing still.
constexpr float kStill = 1e-3f;
constexpr float kSectorDegrees = 45;

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }
}  // namespace

// Finds the enemy's record or adds one, starting from its present position so that its first frame
// shows no movement. Adding may move the records in memory, so don't hold a returned reference
// across another call.
MatchWatch::Seen& MatchWatch::Of(const FpsEnemy& enemy) {
  for (auto& s : seen_)
    if (s.enemy == &enemy) return s;
  seen_.push_back({&enemy});
  seen_.back().lastPosition = enemy.gameObject().WorldPosition();
  return seen_.back();
}

float MatchWatch::BearingFromPlayer(const Vec3& at) const {
  auto* player = engine_.Get<KitArena>().Player();
  if (!player) return 0;
  return YawOf(Flat(at - player->gameObject().WorldPosition()));
}

void MatchWatch::MeasureSpacing() {
  const auto& enemies = engine_.Get<KitArena>().Enemies();
  double sum = 0;
  int counted = 0;
  for (auto* a : enemies) {
    if (a->IsDead()) continue;
    double nearest = -1;
    for (auto* b : enemies) {
      if (b == a || b->IsDead()) continue;
      double d = glm::length(Flat(a->gameObject().WorldPosition() - b->gameObject().WorldPosition()));
      if (nearest < 0 || d < nearest) nearest = d;
    }
    if (nearest < 0) continue;
    sum += nearest;
    ++counted;
    if (closestSpacing_ < 0 || nearest < closestSpacing_) closestSpacing_ = nearest;
  }
  // Each frame weighs the same, however many enemies live. Enemies in a line at 0, 2 and 5 m have
  // nearest neighbours at 2, 2 and 3 m, adding 2.33.
  if (counted > 0) spacingSum_ += sum / counted, ++spacingFrames_;
}

void MatchWatch::Observe() {
  float dt = engine_.clock().DeltaTime();
  if (dt <= 0) return;
  double now = engine_.clock().GameTime();
  // The first frame's own duration counts as watched time.
  if (startedAt_ < 0) startedAt_ = now - dt;
  auto& arena = engine_.Get<KitArena>();
  if (!haveStartLine_ && arena.Player()) {
    Vec3 centre{0, 0, 0};
    for (auto* enemy : arena.Enemies()) centre += enemy->gameObject().WorldPosition();
    if (!arena.Enemies().empty()) {
      startLine_ = BearingFromPlayer(centre / static_cast<float>(arena.Enemies().size()));
      haveStartLine_ = true;
    }
  }
  MeasureSpacing();
  for (auto* enemy : arena.Enemies()) {
    auto& s = Of(*enemy);
    Vec3 at = enemy->gameObject().WorldPosition();
    bool moved = glm::distance(at, s.lastPosition) > kStill;
    bool fired = enemy->LastShotTime() > s.lastShot;
    s.lastPosition = at;
    s.lastShot = enemy->LastShotTime();
    // The last shot and position are updated before this, but a dead enemy adds no sight or idle
    // time.
    if (enemy->IsDead()) {
      if (s.firstSight >= 0 && s.firstShot < 0) s.diedFirst = true;
      continue;
    }
    if (fired && firstEnemyShot_ < 0) firstEnemyShot_ = now - startedAt_;
    if (fired && s.firstShot < 0 && s.firstSight >= 0) {
      s.firstShot = now;
      // Folded into -180..180, so a bearing of 170 against a start line of -170 gives -20, not
      // 340.
      s.approach = std::remainder(BearingFromPlayer(at) - startLine_, 360.0f);
    }
    if (enemy->SeesPlayer() && s.firstSight < 0) s.firstSight = now;
    if (enemy->SeesPlayer() && s.firstShot < 0) s.seenBeforeShot += dt;
    s.idleFor = enemy->SeesPlayer() && !moved && !fired ? s.idleFor + dt : 0;
    longestIdle_ = std::max(longestIdle_, s.idleFor);
  }
}

double MatchWatch::SlowestEngagement() const {
  double slowest = 0;
  for (const auto& s : seen_) {
    // An enemy that is alive and has not fired yet still counts, with its time in sight so far.
    if (s.firstSight < 0 || s.diedFirst) continue;
    slowest = std::max(slowest, s.seenBeforeShot);
  }
  return slowest;
}

int MatchWatch::EnemiesThatSawThePlayer() const {
  return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [](const Seen& s) { return s.firstSight >= 0; }));
}

}  // namespace hf

namespace hf {

int MatchWatch::ApproachDirections() const {
  // Rounding centres a sector on the start line: approaches of -20 and 20 degrees share sector 0,
  // while 30 falls in sector 1.
  std::set<long> sectors;
  for (const auto& s : seen_)
    if (s.firstShot >= 0) sectors.insert(std::lround(s.approach / kSectorDegrees));
  return static_cast<int>(sectors.size());
}

double MatchWatch::ApproachSpread() const {
  float lo = 1e9f, hi = -1e9f;
  for (const auto& s : seen_)
    if (s.firstShot >= 0) lo = std::min(lo, s.approach), hi = std::max(hi, s.approach);
  // With no first shot recorded, hi stays below lo and the spread is 0.
  return hi >= lo ? hi - lo : 0;
}

}  // namespace hf

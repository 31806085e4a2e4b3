#pragma once
// An enemy of the kit, on an object placed at the centre of its body (a
// capsule Radius wide and Height tall). It thinks on game time
// (kit/enemy_brain.h): it notices the player by sight, by hearing the player's
// shots and by being hit; it fires bursts while it sees the player, takes
// cover between them, chases and searches where the player was last seen, and
// walks round obstacles on the arena's nav grid (kit/nav_grid.h), keeping
// apart from the other enemies. How well it fights comes from its level
// (Skill, kit/enemy_skill.h). It dies once: the game hears of each death
// exactly once, the enemy bursts with paint and falls, and then its object goes
// inactive. A sound source with a clip on its object plays at each shot.
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "kit/capsule.h"
#include "kit/enemy_brain.h"
#include "platform/core/reflection.h"
#include "platform/render/material.h"

namespace hf {

class FpsPlayer;
class KitArena;

class FpsEnemy : public Component {
  HF_COMPONENT(FpsEnemy)
 public:
  // Waypoints kept of a path; the buffer is made once, so walking costs no allocation.
  static constexpr size_t kMaxPathPoints = 48;

  float HitPoints = 100;
  float SightRange = 18;
  float ViewAngle = 120;    // degrees across its field of view; closer than 3 m it notices all round
  float HearingRange = 25;  // the player's shots are heard this far
  float AttackRange = 12;   // fires within this (and up to 1.25 times as far); further, it closes in
  float KeepDistance = 5;   // does not come closer to the player than this
  float MoveSpeed = 2.5f;
  float StrafeSpeed = 2;
  // The level whose fighting figures (kit/enemy_skill.h) replace the five below; 0 keeps them.
  int Skill = 0;
  float FirstShotDelay = 0.8f;  // reaction: from first seeing the player to the first shot
  float FireInterval = 0.4f;    // between the shots of a burst
  int BurstShots = 3;
  float CoverSeconds = 2;  // pause between bursts, on average (varies by a quarter)
  float AimSpread = 5;     // degrees a shot may stray, in yaw and in pitch
  float Damage = 8;
  float PaintballSpeed = 22;
  float Radius = 0.5f;
  float Height = 2;
  // A hit, or the player spotted, puts the living enemies this close on the alert too.
  float AlertRadius = 8;
  // Idle this long (varied by a third) with the player out, it goes to find them; 0 stands guard.
  float RepositionSeconds = 2;
  // Degrees either side of the straight line that the group's approaches fan out over.
  float FlankSpread = 45;
  std::shared_ptr<Material> PaintballMaterial;
  EnemyState State = EnemyState::Idle;

  void Awake() override;
  void Update() override;

  // Damage that is not a positive number, or damage to a dead enemy, changes
  // nothing; any other damage also puts the enemy and its neighbours on the alert.
  void TakeDamage(float damage);
  // It goes to look for the player where the player is now.
  void Alert() { alerted_ = true; }
  void Die();
  bool IsDead() const { return dead_; }
  // Where its body is now, from its object's placement.
  Capsule Body() const;
  // Where its body was at its own last step (cheap: what paintballs and neighbours use).
  const Capsule& SteppedBody() const { return body_; }

  // For whoever draws it: how it moves and what it is doing.
  Vec3 Velocity() const { return velocity_; }
  bool SeesPlayer() const { return seesPlayer_; }
  bool Aiming() const { return State == EnemyState::Attack; }
  // 0 while alive, rising to 1 as it falls after its death.
  float DeathProgress() const;
  // Game time of its last shot, negative before the first.
  double LastShotTime() const { return lastShotAt_; }

 private:
  void ApplySkill();
  EnemySenses Sense(FpsPlayer* player, KitArena& arena);
  bool CanSee(const FpsPlayer& player, KitArena& arena) const;
  void Enter(EnemyState next, const FpsPlayer* player, KitArena& arena);
  void Act(const FpsPlayer& player, KitArena& arena, float dt);
  void Fight(const FpsPlayer& player, KitArena& arena, float dt);
  void Shoot(const FpsPlayer& player, KitArena& arena);
  void AlertNeighbours(KitArena& arena, float radius);
  Vec3 Eye() const;
  Vec3 Ahead() const;
  void Face(const Vec3& direction);

  // Moving (kit/enemy_moves.cpp).
  bool PlanPath(KitArena& arena, const Vec3& to);
  Vec3 PathVelocity(float speed);
  bool PickCover(const FpsPlayer& player, KitArena& arena, Vec3& spot);
  bool PickNearby(KitArena& arena, const Vec3& round, float reach, Vec3& spot);
  // Where to head for a player last seen at `target`: a stand-off point on this enemy's own side of the fan.
  Vec3 ApproachSpot(KitArena& arena, const Vec3& target);
  float FlankBearing(KitArena& arena, const Vec3& target);
  void PlanApproach(KitArena& arena);
  Vec3 Separation(KitArena& arena) const;
  void Steer(Vec3 velocity, KitArena& arena, float dt);
  void Walk(const Vec3& delta, KitArena& arena);
  void WatchForStuck(bool wantsToMove, KitArena& arena, float dt);

  // Dying (kit/enemy_death.cpp).
  void BurstWithPaint(KitArena& arena);
  void Fall(float dt);

  // Its placement as of its own last step, so the others need not walk the scene to ask. After its own walk
  // only the position has changed, so the body's size (from the object's scale) is kept.
  void Locate();
  void LocateMoved();
  // Radius and Height times the object's scale.
  std::pair<float, float> ScaledSize() const;

  Vec3 at_{0, 0, 0};
  Capsule body_;
  float bodyRadius_ = 0.5f, bodyHeight_ = 2;  // Radius and Height times the object's scale
  // ViewAngle and the cosine of its half (not a number at first, so the first look works it out).
  mutable float viewAngleFor_ = std::numeric_limits<float>::quiet_NaN(), viewEdgeCosine_ = 1;
  bool dead_ = false;
  bool alerted_ = false;
  bool seesPlayer_ = false;
  bool sawPlayer_ = false;
  double heardUpTo_ = 0;
  Vec3 lastKnown_{0, 0, 0};
  float shotTimer_ = 0;
  int burstLeft_ = 0;
  float coverTimer_ = 0;
  float searchTimer_ = 0;
  float repathTimer_ = 0;
  float detourLeft_ = 0;
  float strafeTimer_ = 0;
  float strafeSign_ = 1;
  std::vector<Vec3> path_;
  size_t pathIndex_ = 0;
  bool planWaiting_ = false;  // the frame's path searches were taken: plans for goal_ next frame
  Vec3 goal_{0, 0, 0};
  Vec3 approachFor_{0, 0, 0};  // the last known place the current approach was planned for
  float idleFor_ = 0;
  float idleLimit_ = -1;
  bool flankSet_ = false;
  float flankBearing_ = 0;  // degrees, from the player out towards where this enemy comes from
  Vec3 velocity_{0, 0, 0};
  Vec3 stuckAnchor_{0, 0, 0};
  float stuckFor_ = 0;
  double lastShotAt_ = -1;
  float dyingFor_ = 0;
  Vec3 deathFeet_{0, 0, 0};
  Quat deathRotation_{1, 0, 0, 0};
  Vec3 fallAxis_{1, 0, 0};
};

}  // namespace hf

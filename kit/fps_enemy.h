#pragma once
// An enemy of the kit, on an object placed at the centre of its body (a
// capsule Radius wide and Height tall). It thinks on game time (kit/enemy_brain.h):
// it waits, closes in, then strafes and shoots paintballs at the player with
// limited accuracy. It dies once, when its hit points run out or when told
// to; the game hears of each death exactly once, and the enemy's object then
// goes inactive. A sound source with a clip on its object plays at each shot.
#include <memory>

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
  float HitPoints = 100;
  float SightRange = 18;
  float AttackRange = 12;
  float KeepDistance = 5;  // does not come closer to the player than this
  float MoveSpeed = 2.5f;
  float StrafeSpeed = 2;
  float FireInterval = 1.2f;  // on average; each pause varies by a fifth
  float FirstShotDelay = 0.8f;
  float Damage = 8;
  float PaintballSpeed = 22;
  float AimSpread = 5;  // degrees a shot may stray, in yaw and in pitch
  float Radius = 0.5f;
  float Height = 2;
  // A hit puts the living enemies this close to the one hit on the alert too.
  float AlertRadius = 8;
  std::shared_ptr<Material> PaintballMaterial;
  EnemyState State = EnemyState::Idle;

  void Update() override;

  // Damage that is not a positive number, or damage to a dead enemy, changes
  // nothing; any other damage also puts the enemy and its neighbours on the alert.
  void TakeDamage(float damage);
  // From now on it goes for the player, wherever the player is.
  void Alert() { alerted_ = true; }
  void Die();
  bool IsDead() const { return dead_; }
  Capsule Body() const;

 private:
  EnemySenses Sense(FpsPlayer* player, KitArena& arena) const;
  void Enter(EnemyState next);
  void Act(const FpsPlayer& player, const EnemySenses& senses, KitArena& arena, float dt);
  Vec3 AttackVelocity(const Vec3& ahead, const EnemySenses& senses, float dt);
  void Walk(const Vec3& delta, KitArena& arena);
  void Shoot(const FpsPlayer& player, const Vec3& ahead, KitArena& arena);
  Vec3 Eye() const;
  void AlertNeighbours();

  bool dead_ = false;
  bool alerted_ = false;
  float shotTimer_ = 0;
  float strafeTimer_ = 0;
  float strafeSign_ = 1;
};

}  // namespace hf

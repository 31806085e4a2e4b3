#pragma once
// The player of the shooter kit, on the root of the player rig ("FPSMain").
// It owns the player's hit points and body; movement (FpsMovement) and
// weapons (FpsWeaponHandler) are separate components of the same rig.
#include "kit/capsule.h"
#include "platform/core/reflection.h"

namespace hf {

class FpsPlayer : public Component {
  HF_COMPONENT(FpsPlayer)
 public:
  // The game draws its health bar against this.
  static constexpr float kFullHitPoints = 200;

  float MaxHitPoints = kFullHitPoints;
  float HitPoints = kFullHitPoints;
  bool Invulnerable = false;
  // After a paintball hit the player is invulnerable this long (game time).
  float HitGraceSeconds = 0.5f;
  // The body, standing on the rig's position.
  float BodyRadius = 0.4f;
  float BodyHeight = 1.8f;
  // Below this (and still in the match) the display and a sound warn the player.
  float LowHealthBelow = 60;

  // Hands the rig's sound sources to the game, once.
  void Start() override;
  // Runs out the grace after a hit.
  void Update() override;

  // A hit while vulnerable costs `damage` hit points (never below 0) and is
  // reported with what is left. Invulnerable, or a damage that is not a
  // positive number, it is no hit at all.
  void TakeDamage(float damage);
  // A hit in the match: TakeDamage, then the grace after a hit taken.
  void TakeHit(float damage);
  // TakeHit by something travelling along `direction` (the display shows where it came from).
  void TakeHitFrom(float damage, const Vec3& direction);
  // Up to the maximum; the game is not told.
  void Heal(float amount);

  bool IsDead() const { return HitPoints <= 0; }
  bool Low() const { return HitPoints < LowHealthBelow && !IsDead(); }
  int HitsTaken() const { return hitsTaken_; }
  Capsule Body() const;

 private:
  int hitsTaken_ = 0;
  Vec3 incoming_{0, 0, 0};  // the direction of the hit being taken; zero when unknown
  float graceLeft_ = 0;
};

}  // namespace hf

#pragma once
// The player of the shooter kit, on the root of the player rig ("FPSMain").
// It owns the player's hit points; weapons (FpsWeaponHandler) and, later,
// movement are separate components of the same rig.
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

  // Hands the rig's sound sources to the game, once.
  void Start() override;

  // A hit while vulnerable costs `damage` hit points (never below 0) and is
  // reported with what is left. Invulnerable, or a damage that is not a
  // positive number, it is no hit at all.
  void TakeDamage(float damage);
  // Up to the maximum; the game is not told.
  void Heal(float amount);

  bool IsDead() const { return HitPoints <= 0; }
  int HitsTaken() const { return hitsTaken_; }

 private:
  int hitsTaken_ = 0;
};

}  // namespace hf

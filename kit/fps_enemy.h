#pragma once
// An enemy of the kit. It dies once, when its hit points run out or when told
// to, and the game hears of each death exactly once.
#include "platform/core/reflection.h"

namespace hf {

class FpsEnemy : public Component {
  HF_COMPONENT(FpsEnemy)
 public:
  float HitPoints = 100;

  // Damage that is not a positive number, or damage to a dead enemy, changes nothing.
  void TakeDamage(float damage);
  void Die();
  bool IsDead() const { return dead_; }

 private:
  bool dead_ = false;
};

}  // namespace hf

#include "kit/fps_enemy.h"

#include <algorithm>
#include <cmath>

#include "platform/kit/shooter_kit_hooks.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsEnemy)
void FpsEnemy::Reflect(TypeBuilder<FpsEnemy>& t) {
  t.Field("HitPoints", &FpsEnemy::HitPoints);
  t.Method("TakeDamage", &FpsEnemy::TakeDamage);
  t.Method("Die", &FpsEnemy::Die);
}

void FpsEnemy::TakeDamage(float damage) {
  if (dead_ || !std::isfinite(damage) || damage <= 0) return;
  HitPoints = std::max(0.0f, HitPoints - damage);
  if (HitPoints <= 0) Die();
}

void FpsEnemy::Die() {
  if (dead_) return;
  dead_ = true;
  HitPoints = 0;
  if (auto* hooks = InstalledShooterKitHooks(engine())) hooks->EnemyDied();
}

}  // namespace hf

#include "kit/enemy_brain.h"

namespace hf {

EnemyState NextEnemyState(EnemyState now, const EnemySenses& senses, const EnemyRanges& ranges) {
  if (now == EnemyState::Dead) return now;
  if (!senses.playerAlive) return EnemyState::Idle;
  bool canShoot = senses.playerInSight && senses.distance <= ranges.attack;
  switch (now) {
    case EnemyState::Idle:
      if (senses.alerted || (senses.playerInSight && senses.distance <= ranges.sight))
        return canShoot ? EnemyState::Attack : EnemyState::Chase;
      return now;
    case EnemyState::Chase:
      return canShoot ? EnemyState::Attack : now;
    case EnemyState::Attack:
      if (!senses.playerInSight || senses.distance > ranges.attack * kAttackRangeSlack) return EnemyState::Chase;
      return now;
    case EnemyState::Dead:
      break;
  }
  return now;
}

}  // namespace hf

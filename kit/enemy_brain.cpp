/*
 * Maps the current state and one set of senses to the next state and remembers nothing itself;
 * within a state, the order of the checks decides which sense wins.
 */
#include "kit/enemy_brain.h"

namespace hf {

EnemyState NextEnemyState(EnemyState now, const EnemySenses& senses) {
  if (now == EnemyState::Dead) return now;
  if (!senses.playerAlive) return EnemyState::Idle;
  switch (now) {
    case EnemyState::Cover:
      if (!senses.coverOver) return now;
      return senses.seesPlayer ? EnemyState::Attack : EnemyState::Chase;
    case EnemyState::Attack:
      // A finished burst outranks lost sight, so the enemy takes cover before it chases.
      if (senses.burstDone) return EnemyState::Cover;
      return senses.seesPlayer ? now : EnemyState::Chase;
    case EnemyState::Chase:
      if (senses.seesPlayer) return EnemyState::Attack;
      // An alarm at the goal keeps the chase going.
      return senses.reachedGoal && !senses.alarmed ? EnemyState::Search : now;
    case EnemyState::Idle:
    case EnemyState::Search:
      if (senses.seesPlayer) return EnemyState::Attack;
      if (senses.alarmed) return EnemyState::Chase;
      return now == EnemyState::Search && senses.searchOver ? EnemyState::Idle : now;
    case EnemyState::Dead: break;
  }
  return now;
}

}  // namespace hf

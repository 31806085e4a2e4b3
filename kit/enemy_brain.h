#pragma once
// What an enemy has in mind: idle until it sees the player within its sight
// range (or is hit), then it closes in, and once the player is within attack
// range and in sight it strafes and shoots. It gives up only when the player
// is out; losing sight sends it back to closing in.
#include "platform/core/reflection.h"

namespace hf {

enum class EnemyState { Idle = 0, Chase = 1, Attack = 2, Dead = 3 };
HF_ENUM(EnemyState, {"Idle", 0}, {"Chase", 1}, {"Attack", 2}, {"Dead", 3})

struct EnemySenses {
  bool playerAlive = false;
  bool playerInSight = false;  // nothing solid between the two
  float distance = 0;          // to the player, on the ground plane
  bool alerted = false;        // has been hit
};

struct EnemyRanges {
  float sight = 18;
  float attack = 12;
};

// An enemy attacking keeps at it up to this much beyond its attack range.
inline constexpr float kAttackRangeSlack = 1.25f;

EnemyState NextEnemyState(EnemyState now, const EnemySenses& senses, const EnemyRanges& ranges);

}  // namespace hf

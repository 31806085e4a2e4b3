#pragma once
// What an enemy has in mind, as a pure step from what it senses:
// - Idle: stands until it sees the player (in range, in its field of view,
//   nothing solid between), hears the player's shot nearby or is hit (or a
//   neighbour is, or spots the player);
// - Attack: while it sees the player it faces them and fires bursts;
// - Cover: after a burst it runs to a spot the player cannot see and waits;
// - Chase: without sight it goes where the player was last seen (or heard);
// - Search: arrived there and still nothing, it looks round for a while,
//   then stands idle again.
#include "platform/core/reflection.h"

namespace hf {

enum class EnemyState { Idle = 0, Chase = 1, Attack = 2, Dead = 3, Search = 4, Cover = 5 };
HF_ENUM(EnemyState, {"Idle", 0}, {"Chase", 1}, {"Attack", 2}, {"Dead", 3}, {"Search", 4}, {"Cover", 5})

struct EnemySenses {
  bool playerAlive = false;
  bool seesPlayer = false;   // in range, in view and nothing solid between
  bool alarmed = false;      // heard a shot, was hit or was alerted since the last step
  bool reachedGoal = false;  // at the place it was going to
  bool burstDone = false;    // the current burst is fired
  bool coverOver = false;    // the pause in cover is up
  bool searchOver = false;   // it has searched long enough
};

EnemyState NextEnemyState(EnemyState now, const EnemySenses& senses);

}  // namespace hf

#pragma once
// The player's shooting in the current match, counted by the shooter kit and
// read by the game's result screens: paintballs fired and hits on an enemy.
// The kit starts a new count when the player rig starts.
#include "platform/engine/engine.h"

namespace hf {

class MatchTally : public Service {
 public:
  explicit MatchTally(Engine&) {}
  int shots = 0;
  int hits = 0;
  void Reset() { shots = hits = 0; }
};

}  // namespace hf

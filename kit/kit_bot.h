#pragma once
// A scripted player for headless matches, held to the player's own rules: it
// walks and turns only through the movement's command (turning at most
// TurnRate degrees a second), and fires only through the weapon handler, so
// rate, spread, ammunition and reloads are the player's. It aims at the
// nearest enemy it can see and fires once on target, after a moment to take
// in a new target, and sidesteps while it shoots; seeing none, it walks the
// nav grid towards the nearest living enemy. Unarmed, it walks at them the same
// way and never fires. Still, it stands where the level put it and does nothing (a
// player away from the controls), so only the enemies' own initiative brings a fight.
#include <vector>

#include "platform/engine/engine.h"

namespace hf {

enum class BotPlay { Fight, Unarmed, Still };

struct BotTuning {
  float turnRate = 180;           // degrees a second, in yaw and in pitch
  float aimTolerance = 1.5f;      // degrees off target it still fires
  float reactionSeconds = 0.35f;  // from seeing a new target to the first shot at it
  float sightRange = 40;
};

class KitBot {
 public:
  KitBot(Engine& engine, BotPlay play, BotTuning tuning = {});
  // Decides this frame's command; call before each frame.
  void Think();
  // Lets go of the rig's controls.
  void Release();

 private:
  Engine& engine_;
  BotPlay play_;
  BotTuning tuning_;
  std::vector<Vec3> path_;
  size_t pathIndex_ = 0;
  float repathTimer_ = 0;
  float dodgeTimer_ = 0;
  float dodgeSign_ = 1;
  const void* target_ = nullptr;
  float onTargetFor_ = 0;
};

}  // namespace hf

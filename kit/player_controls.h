#pragma once
// The player's hands on the kit, read from the keyboard and mouse of the
// platform's InputState: W A S D walk, the mouse (or the arrow keys) looks,
// Space jumps, the left button (or F) fires, R reloads. Headless nothing is
// held, so the player stands still unless a script drives it.
#include "kit/movement_step.h"
#include "platform/input/input_state.h"

namespace hf {

struct LookTuning {
  float mouseDegrees = 0.15f;  // per unit of mouse movement
  float keyDegrees = 120.0f;   // per second while an arrow key is held
};

struct PlayerControls {
  MoveCommand move;
  bool fire = false;
  bool reload = false;
};

PlayerControls ReadPlayerControls(const InputState& input, const LookTuning& look, float dt);

}  // namespace hf

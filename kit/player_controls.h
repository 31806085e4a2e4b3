#pragma once
// The player's hands on the kit, from the platform's one control state
// (platform/input/controls.h): whichever device the player uses (keyboard
// and mouse, touch, gamepad), the kit sees a move vector, a look turn in
// degrees, fire held, reload and jump. Headless nothing is held, so the
// player stands still unless a script drives it.
#include "kit/movement_step.h"
#include "platform/input/controls.h"

namespace hf {

struct PlayerControls {
  MoveCommand move;
  bool fire = false;
  bool reload = false;
  bool aimAssist = false;
};

PlayerControls ReadPlayerControls(const ControlState& state);
// This frame's controls of the engine's player.
PlayerControls ReadPlayerControls(Engine& engine);

}  // namespace hf

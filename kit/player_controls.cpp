/*
 * Copies the platform's control state into the kit's own controls, y of the move vector becoming
 * forward and x strafe; the engine overload fetches the current state and passes it on.
 */
#include "kit/player_controls.h"

namespace hf {

PlayerControls ReadPlayerControls(const ControlState& state) {
  PlayerControls controls;
  controls.move.forward = state.move.y;
  controls.move.strafe = state.move.x;
  controls.move.yawDelta = state.look.x;
  controls.move.pitchDelta = -state.look.y;  // looking up lowers the pitch
  controls.move.jump = state.jump;
  controls.fire = state.fire;
  controls.reload = state.reload;
  controls.aimAssist = state.aimAssist;
  return controls;
}

PlayerControls ReadPlayerControls(Engine& engine) { return ReadPlayerControls(engine.Get<ControlInput>().State()); }

}  // namespace hf

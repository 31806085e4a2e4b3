#include "kit/player_controls.h"

namespace hf {

namespace {

float Axis(const InputState& input, Key negative, Key positive) {
  return (input.KeyHeld(positive) ? 1.0f : 0.0f) - (input.KeyHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

PlayerControls ReadPlayerControls(const InputState& input, const LookTuning& look, float dt) {
  PlayerControls controls;
  controls.move.forward = Axis(input, Key::S, Key::W);
  controls.move.strafe = Axis(input, Key::A, Key::D);
  Vec2 mouse = input.MouseDelta();  // +y is up, and looking up lowers the pitch
  controls.move.yawDelta = mouse.x * look.mouseDegrees + Axis(input, Key::Left, Key::Right) * look.keyDegrees * dt;
  controls.move.pitchDelta = -mouse.y * look.mouseDegrees + Axis(input, Key::Up, Key::Down) * look.keyDegrees * dt;
  controls.move.jump = input.KeyHeld(Key::Space);
  controls.fire = input.ButtonHeld(MouseButton::Left) || input.KeyHeld(Key::F);
  controls.reload = input.KeyPressed(Key::R);
  return controls;
}

}  // namespace hf

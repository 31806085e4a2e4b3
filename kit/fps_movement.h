#pragma once
// Walking, looking and falling for the player rig, on the rig's root next to
// FpsPlayer. Each frame it reads the player's controls (or the command a
// script drives it with), takes one StepMovement on game time through the
// arena, and writes the result back: the rig turns in yaw, its head (the
// camera, see kit/rig_head.h) in pitch. While the game is paused nothing moves.
#include <optional>
#include <vector>

#include "kit/aim_assist.h"
#include "kit/movement_step.h"
#include "kit/player_controls.h"
#include "platform/core/reflection.h"

namespace hf {

class FpsMovement : public Component {
  HF_COMPONENT(FpsMovement)
 public:
  float WalkSpeed = 5;
  float Gravity = 20;
  float JumpSpeed = 6;
  float MaxPitch = 80;
  // Pitches with the view; unset: the rig's head.
  ObjectRef Head;

  void Start() override;
  void Update() override;

  // Replaces the player's controls with `command` every frame until StopDriving.
  void Drive(const MoveCommand& command) { driven_ = command; }
  void StopDriving() { driven_.reset(); }
  // Turns the view now, by degrees.
  void Look(float yawDegrees, float pitchDegrees);

  const MoveState& State() const { return state_; }
  MoveTuning Tuning() const;

 private:
  SceneObject& HeadObject();
  void PickUpPose();
  void Apply(const MoveState& next);

  MoveState state_;
  std::optional<MoveCommand> driven_;
  std::vector<AimTarget> targets_;  // kept, so the help costs no allocation once it has seen the enemies
  void Assist(MoveCommand& command, float dt);
  Quat lastRotation_{1, 0, 0, 0};
};

}  // namespace hf

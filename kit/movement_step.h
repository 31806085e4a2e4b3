#pragma once
// The player's movement as one pure step: where the body is next, from where
// it is, what the player asks for and the arena it moves in. The component
// (FpsMovement) only feeds it and writes the result back, so a run can be
// replayed and tested without a scene.
#include "kit/collision_world.h"

namespace hf {

struct MoveState {
  Vec3 position{0, 0, 0};  // the feet
  float yaw = 0;           // degrees, see kit/aim.h
  float pitch = 0;
  float verticalSpeed = 0;
  bool grounded = false;
};

// What the player asks for in one step.
struct MoveCommand {
  float forward = 0;   // -1..1 (back..forward)
  float strafe = 0;    // -1..1 (left..right)
  float yawDelta = 0;  // degrees this step
  float pitchDelta = 0;
  bool jump = false;
};

struct MoveTuning {
  float walkSpeed = 5;
  float gravity = 20;
  float jumpSpeed = 6;
  float maxPitch = 80;
  float radius = 0.4f;
  float height = 1.8f;
};

UprightBody BodyOf(const Vec3& feet, float radius, float height);

MoveState StepMovement(const MoveState& state, const MoveCommand& command, const MoveTuning& tuning,
                       const CollisionWorld& world, float dt);

}  // namespace hf

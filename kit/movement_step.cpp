/*
 * Computes the next movement state from the current one without changing its inputs. StepMovement
 * turns first, so the walk follows the new yaw, then slides the body sideways, and last moves it
 * up or down at its new place. Landing and ceiling tests thus see the ground position the body
 * ends on.
 */
#include "kit/movement_step.h"

#include <algorithm>
#include <cmath>

#include "kit/aim.h"

namespace hf {

namespace {

float WrapDegrees(float degrees) {
  // Gives a value from -180 up to but not including 180: 190 becomes 10, then -170; -190 becomes
  // -10, then 350, then 170.
  float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped - 180.0f;
}

// The walk of one step on the ground plane: never faster than walking speed, diagonals included.
Vec3 WalkOf(const MoveCommand& command, float yaw, float distance) {
  Vec2 wish{std::clamp(command.strafe, -1.0f, 1.0f), std::clamp(command.forward, -1.0f, 1.0f)};
  if (!std::isfinite(wish.x) || !std::isfinite(wish.y)) return {0, 0, 0};
  // Full forward and strafe have length 1.41 and shrink to 0.71 each; shorter input keeps its
  // length and walks slower.
  if (glm::length(wish) > 1) wish = glm::normalize(wish);
  Vec3 forward = DirectionOf(yaw, 0);
  Vec3 right = DirectionOf(yaw + 90, 0);
  return (forward * wish.y + right * wish.x) * distance;
}

}  // namespace

UprightBody BodyOf(const Vec3& feet, float radius, float height) { return {feet, radius, feet.y, feet.y + height}; }

MoveState StepMovement(const MoveState& state, const MoveCommand& command, const MoveTuning& tuning,
                       const CollisionWorld& world, float dt) {
  MoveState next = state;
  if (std::isfinite(command.yawDelta)) next.yaw = WrapDegrees(state.yaw + command.yawDelta);
  if (std::isfinite(command.pitchDelta))
    next.pitch = std::clamp(state.pitch + command.pitchDelta, -tuning.maxPitch, tuning.maxPitch);
  // Written as a negation so that a NaN dt returns here too; the turn above still applies in a
  // frame without time.
  if (!(dt > 0)) return next;

  if (state.grounded && command.jump) next.verticalSpeed = tuning.jumpSpeed;
  next.verticalSpeed -= tuning.gravity * dt;
  Vec3 wanted = WalkOf(command, next.yaw, tuning.walkSpeed * dt);

  UprightBody body = BodyOf(state.position, tuning.radius, tuning.height);
  Vec3 centre = SlideBody(world, body, wanted);
  next.position = {centre.x, state.position.y, centre.z};
  body = BodyOf(next.position, tuning.radius, tuning.height);
  float rise = next.verticalSpeed * dt;
  next.grounded = false;
  // Grounded is earned anew each step: gravity gives a standing body a small fall, and Landing
  // finds the floor under it.
  if (rise <= 0) {
    auto rest = world.Landing(body, -rise);
    next.position.y = rest ? *rest : state.position.y + rise;
    if (rest) next.grounded = true, next.verticalSpeed = 0;
  } else {
    auto ceiling = world.Ceiling(body, rise);
    next.position.y = ceiling ? *ceiling - tuning.height : state.position.y + rise;
    if (ceiling) next.verticalSpeed = 0;
  }
  return next;
}

}  // namespace hf

/*
 * Finds the body the crosshair rests on and reshapes the frame's look turn around it.
 * TargetUnderCrosshair returns a pointer into the caller's vector, which must stay unchanged until
 * AssistedLook has read it. Neither function keeps state between frames.
 */
#include "kit/aim_assist.h"

#include <algorithm>
#include <cmath>

#include "kit/aim.h"

namespace hf {

namespace {

// Brings an angle difference into -180..180, so yaws of 179 and -179 lie 2 apart instead of 358.
float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

const AimTarget* TargetUnderCrosshair(const Vec3& eye, float yaw, float pitch, const std::vector<AimTarget>& targets,
                                      const AimAssistTuning& tuning) {
  const AimTarget* best = nullptr;
  float nearest = 1e30f;
  for (const auto& t : targets) {
    Vec3 to = t.centre - eye;
    float distance = glm::length(to);
    if (distance < 0.5f || distance >= nearest) continue;
    float wide = glm::degrees(std::atan(t.radius / distance)) + tuning.marginDegrees;
    float tall = glm::degrees(std::atan(t.halfHeight / distance)) + tuning.marginDegrees;
    if (std::abs(Wrap(YawOf(to) - yaw)) > wide || std::abs(PitchOf(to) - pitch) > tall) continue;
    best = &t;
    nearest = distance;
  }
  return best;
}

LookTurn AssistedLook(const Vec3& eye, LookTurn turn, const AimTarget* target, float dt,
                      const AimAssistTuning& tuning) {
  if (!target || dt <= 0) return turn;
  turn.yaw *= tuning.slowdown;
  turn.pitch *= tuning.slowdown;
  Vec3 now = target->centre - eye, next = now + target->velocity * dt;
  float most = tuning.maxPullDegreesPerSecond * dt;
  // Added after the slowdown, so the pull itself is not slowed; at 60 frames a second the default
  // cap is about 0.42 degrees a frame.
  turn.yaw += std::clamp(Wrap(YawOf(next) - YawOf(now)) * tuning.follow, -most, most);
  turn.pitch += std::clamp((PitchOf(next) - PitchOf(now)) * tuning.follow, -most, most);
  return turn;
}

}  // namespace hf

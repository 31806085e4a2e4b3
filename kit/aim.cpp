/*
 * YawOf and PitchOf recover with atan2 the angles that DirectionOf builds from sines and cosines,
 * so Scatter can take a direction apart, shift its angles and rebuild it.
 */
#include "kit/aim.h"

#include <cmath>

namespace hf {

Vec3 DirectionOf(float yawDegrees, float pitchDegrees) {
  float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
  // The result has unit length: yaw 90, pitch 0 gives (1, 0, 0).
  return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

float YawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float PitchOf(const Vec3& direction) {
  float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return glm::degrees(std::atan2(-direction.y, flat));
}

float YawOf(const Quat& rotation) { return YawOf(rotation * Vec3(0, 0, 1)); }

Quat YawRotation(float yawDegrees) { return glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0)); }

Quat PitchRotation(float pitchDegrees) { return glm::angleAxis(glm::radians(pitchDegrees), Vec3(1, 0, 0)); }

Vec3 Scatter(const Vec3& direction, float degrees, RandomSource& random) {
  // Zero spread draws no random numbers and keeps the vector's length; the scattered result is
  // always unit length.
  if (degrees <= 0) return direction;
  float yaw = YawOf(direction) + random.Range(-degrees, degrees);
  float pitch = PitchOf(direction) + random.Range(-degrees, degrees);
  return DirectionOf(yaw, pitch);
}

}  // namespace hf

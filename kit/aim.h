#pragma once
// Directions as yaw and pitch in degrees, the way the kit turns and aims:
// yaw 0 looks along +Z and grows towards +X; pitch grows looking down.
#include "platform/core/random_source.h"
#include "platform/core/types.h"

namespace hf {

Vec3 DirectionOf(float yawDegrees, float pitchDegrees);
float YawOf(const Vec3& direction);
float PitchOf(const Vec3& direction);
// Yaw of where an object's +Z points.
float YawOf(const Quat& rotation);
Quat YawRotation(float yawDegrees);
Quat PitchRotation(float pitchDegrees);
// Turns `direction` by up to `degrees` in yaw and in pitch, at random.
Vec3 Scatter(const Vec3& direction, float degrees, RandomSource& random);

}  // namespace hf

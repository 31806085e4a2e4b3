#include "platform/input/motion_look.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace hf {

namespace {

Quat About(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Into (-180, 180].
float Wrapped(float degrees) {
  float d = std::remainder(degrees, 360.0f);
  return d == -180.0f ? 180.0f : d;
}

bool Finite(const MotionSample& pose) {
  const Quat& q = pose.worldFromDevice;
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
         std::isfinite(pose.screenAngle) && glm::dot(q, q) > 0.25f;
}

}  // namespace

Quat DeviceOrientationRotation(float alpha, float beta, float gamma) {
  return About(alpha, {0, 0, 1}) * About(beta, {1, 0, 0}) * About(gamma, {0, 1, 0});
}

Aim AimOf(const MotionSample& pose) {
  Quat screen = glm::normalize(pose.worldFromDevice) * About(-pose.screenAngle, {0, 0, 1});
  Vec3 forward = screen * Vec3(0, 0, -1);
  Vec3 right = screen * Vec3(1, 0, 0);
  Aim aim;
  aim.elevation = glm::degrees(std::asin(std::clamp(forward.z, -1.0f, 1.0f)));
  // The screen's right edge stays level however far the phone tips up or
  // down, so it gives the heading even when the back looks at the floor; only
  // a phone rolled on its side falls back to where the back looks.
  if (std::hypot(right.x, right.y) > 0.3f)
    aim.heading = glm::degrees(std::atan2(right.x, right.y)) - 90;
  else
    aim.heading = glm::degrees(std::atan2(forward.x, forward.y));
  aim.heading = Wrapped(aim.heading);
  return aim;
}

void MotionLook::Sample(const MotionSample& pose) {
  if (!Finite(pose)) return;
  Aim aim = AimOf(pose);
  if (!zero_) {
    zero_ = aim;
    target_ = smoothed_ = {0, 0};
    return;
  }
  // Unwrapped against the last turn, so a full spin keeps turning the same way.
  float heading = Wrapped(aim.heading - zero_->heading);
  target_.x += Wrapped(heading - target_.x);
  target_.y = aim.elevation - zero_->elevation;
}

void MotionLook::Rezero() { zero_.reset(); }

Vec2 MotionLook::Take(float dt) {
  if (!zero_ || !(dt > 0)) return {0, 0};
  Vec2 before = smoothed_;
  smoothed_ += (target_ - smoothed_) * (1 - std::exp(-dt / kSmoothingSeconds));
  return (smoothed_ - before) * kDegreesPerDegree;
}

}  // namespace hf

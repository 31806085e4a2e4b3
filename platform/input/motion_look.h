#pragma once
// Aiming by turning the phone. The device's motion sensor reports its pose;
// the view turns by as much as the back of the screen turned since the match
// started or resumed (the zero pose). The turn is measured from that zero each
// time, never summed from small steps, so sensor noise cannot add up to drift;
// a short smoothing takes the jitter out.
#include <optional>

#include "platform/core/types.h"

namespace hf {

// The device's pose: the rotation from the device's own frame (x right, y up
// the screen held in portrait, z out of the screen) to the Earth's (x east,
// y north, z up), and the screen's rotation from the device's natural portrait
// in degrees (screen.orientation.angle: 90 with the phone's top to the left).
struct MotionSample {
  Quat worldFromDevice{1, 0, 0, 0};
  float screenAngle = 0;
};

// DeviceOrientationEvent's alpha, beta, gamma (degrees, about z, then x, then y) as a rotation.
Quat DeviceOrientationRotation(float alpha, float beta, float gamma);

// Where the back of the screen looks: heading in degrees clockwise seen from
// above, elevation in degrees above the horizon.
struct Aim {
  float heading = 0;
  float elevation = 0;
};
Aim AimOf(const MotionSample& pose);

class MotionLook {
 public:
  static constexpr float kSmoothingSeconds = 0.06f;  // time constant of the smoothing
  static constexpr float kDegreesPerDegree = 1.0f;   // the view turns as much as the phone

  // The latest pose; the first after a Rezero is the new zero.
  void Sample(const MotionSample& pose);
  // Forgets the zero: the phone's next pose is where the view is now.
  void Rezero();
  // The turn for this frame in degrees (+x right, +y up).
  Vec2 Take(float dt);

 private:
  std::optional<Aim> zero_;
  Vec2 target_{0, 0};    // the phone's turn from the zero, unwrapped
  Vec2 smoothed_{0, 0};  // how far the view has been turned so far
};

}  // namespace hf

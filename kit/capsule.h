#pragma once
// Capsules: the bodies of the player and the enemies, as paintballs see them.
#include <optional>

#include "platform/core/types.h"

namespace hf {

struct Capsule {
  Vec3 a{0, 0, 0};  // the centres of its two end spheres
  Vec3 b{0, 0, 0};
  float radius = 0.5f;
};

// An upright capsule `height` tall from `bottom` up.
Capsule UprightCapsule(const Vec3& bottom, float radius, float height);

// The shortest distance between the segments p0-p1 and q0-q1, and where on
// p0-p1 (0..1) it is reached.
struct SegmentGap {
  float distance;
  float fractionOnFirst;
};
SegmentGap ClosestApproach(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1);

// Where along from-to (0..1) a sphere of `radius` first touches the capsule.
std::optional<float> SweepSphereCapsule(const Vec3& from, const Vec3& to, float radius, const Capsule& capsule);

}  // namespace hf

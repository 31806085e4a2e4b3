#pragma once
// Axis-aligned boxes: the arena's obstacles and the bodies that move among them.
#include "platform/core/types.h"

namespace hf {

struct Aabb {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};

  static Aabb Around(const Vec3& centre, const Vec3& halfSize) { return {centre - halfSize, centre + halfSize}; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y && max.z > min.z); }
  Aabb Grown(float by) const { return {min - Vec3(by), max + Vec3(by)}; }
  Aabb Moved(const Vec3& by) const { return {min + by, max + by}; }
};

// Overlap by more than `slack` on every axis, so boxes that only touch do not overlap.
bool Overlaps(const Aabb& a, const Aabb& b, float slack = 0);

// The world box round the local box [localMin, localMax] of an object placed
// at `position`, turned by `rotation` and scaled by `scale` (scale first).
Aabb BoundsOfPlacedBox(const Vec3& localMin, const Vec3& localMax, const Vec3& position, const Quat& rotation,
                       const Vec3& scale);

}  // namespace hf

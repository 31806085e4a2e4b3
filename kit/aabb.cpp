/*
 * Tests axis-aligned boxes for overlap and finds the axis-aligned box around a scaled, rotated and
 * moved one.
 */
#include "kit/aabb.h"

#include <glm/common.hpp>

namespace hf {

bool Overlaps(const Aabb& a, const Aabb& b, float slack) {
  // One separated axis is enough. With slack 0.1, a ending at 1.0 and b starting at 0.95 count as
  // apart.
  for (int i = 0; i < 3; ++i)
    if (a.min[i] >= b.max[i] - slack || a.max[i] <= b.min[i] + slack) return false;
  return true;
}

Aabb BoundsOfPlacedBox(const Vec3& localMin, const Vec3& localMax, const Vec3& position, const Quat& rotation,
                       const Vec3& scale) {
  Aabb out{Vec3(1e30f), Vec3(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits pick the corner: 5 takes max x, min y, max z.
    Vec3 local{corner & 1 ? localMax.x : localMin.x, corner & 2 ? localMax.y : localMin.y,
               corner & 4 ? localMax.z : localMin.z};
    Vec3 placed = position + rotation * (scale * local);
    out.min = glm::min(out.min, placed);
    out.max = glm::max(out.max, placed);
  }
  return out;
}

}  // namespace hf

#pragma once
// The arena as the kit sees it: a flat floor and solid shapes (boxes,
// cylinders, spheres, kit/solid_shape.h). Everything that moves asks it where
// it may go; nothing here changes it.
#include <optional>
#include <vector>

#include "kit/solid_shape.h"

namespace hf {

class CollisionWorld {
 public:
  float floorY = 0;
  std::vector<SolidShape> shapes;

  // Where a sphere of `radius` going from `from` to `to` first touches a shape or the floor.
  std::optional<SurfaceHit> SweepSphere(const Vec3& from, const Vec3& to, float radius) const;
  // True when no shape stands between the two points.
  bool ClearLine(const Vec3& from, const Vec3& to) const;
  // The body moved just clear of every shape it overlaps, on the ground plane.
  Vec3 Separate(UprightBody body) const;
  // Where feet at `body.low` falling to `body.low - drop` come to rest (the floor or a top), or nothing.
  std::optional<float> Landing(const UprightBody& body, float drop) const;
  // The lowest underside above a head rising from `body.high` by `rise`, or nothing.
  std::optional<float> Ceiling(const UprightBody& body, float rise) const;
};

// Moves an upright body by `delta` on the ground plane in steps no longer than
// half its radius, separating it from the shapes after each, so it slides along
// walls and round pillars and never passes through them. Returns the new centre.
Vec3 SlideBody(const CollisionWorld& world, const UprightBody& body, const Vec3& delta);

}  // namespace hf

#pragma once
// The arena as the kit sees it: a flat floor and solid axis-aligned boxes.
// Everything that moves asks it where it may go; nothing here changes it.
#include <optional>
#include <vector>

#include "kit/aabb.h"

namespace hf {

struct SurfaceHit {
  float fraction = 0;  // along the swept path, 0..1
  Vec3 normal{0, 1, 0};
};

class CollisionWorld {
 public:
  float floorY = 0;
  std::vector<Aabb> boxes;

  // How far `body` gets along `axis` (0 x, 1 y, 2 z) when it tries to move by
  // `delta`: the move up to the first box face in the way (and, going down, the
  // floor). Boxes the body already overlaps let it out rather than trap it.
  float SweepAxis(const Aabb& body, int axis, float delta) const;
  // Where a sphere of `radius` going from `from` to `to` first touches a box or the floor.
  std::optional<SurfaceHit> SweepSphere(const Vec3& from, const Vec3& to, float radius) const;
  // True when no box stands between the two points.
  bool ClearLine(const Vec3& from, const Vec3& to) const;
};

// Moves `body` by `delta` one axis at a time (x, then z, then y), each stopped
// at the first face in its way, so a body slides along the walls it meets.
// Returns the move actually made.
Vec3 SlideBox(const CollisionWorld& world, const Aabb& body, const Vec3& delta);

}  // namespace hf

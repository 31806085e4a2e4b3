#pragma once
// The true shape of an obstacle: an oriented box, a cylinder (along its own Y)
// or a sphere. Paintballs sweep against it, lines of sight are cut by it and
// upright bodies (the player, the enemies) are pushed out of it.
#include <cstdint>
#include <optional>

#include "kit/aabb.h"

namespace hf {

enum class ShapeKind : uint8_t { Box, Cylinder, Sphere };

struct SurfaceHit {
  float fraction = 0;  // along the swept path, 0..1
  Vec3 normal{0, 1, 0};
  // A curved surface: its radius (0: flat) and, for a cylinder's side, the axis it curves round
  // (zero for a sphere, round every way).
  float curveRadius = 0;
  Vec3 curveAxis{0, 0, 0};
};

struct SolidShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 centre{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  // Box: half sizes along its own axes. Cylinder: radius (x) and half height (y). Sphere: radius (x).
  Vec3 half{0.5f, 0.5f, 0.5f};
  Aabb bounds;  // round the whole shape, for quick rejection

  static SolidShape Box(const Vec3& centre, const Vec3& half, const Quat& rotation = Quat(1, 0, 0, 0));
  static SolidShape AxisBox(const Aabb& box);
  static SolidShape Cylinder(const Vec3& centre, float radius, float halfHeight,
                             const Quat& rotation = Quat(1, 0, 0, 0));
  static SolidShape Sphere(const Vec3& centre, float radius);
};

// An upright body: a circle of `radius` round (x, z), from `low` to `high`.
struct UprightBody {
  Vec3 centre{0, 0, 0};  // only x and z count
  float radius = 0.4f;
  float low = 0;
  float high = 1.8f;
};

// Where a sphere of `radius` going from `from` to `to` first touches the shape.
std::optional<SurfaceHit> SweepSphere(const SolidShape& shape, const Vec3& from, const Vec3& to, float radius);

// Bodies whose feet are within this of a top stand on it rather than in it.
inline constexpr float kStandSlack = 0.02f;

// False when the body is clear of the shape's bounds (so of the shape): PushOut's first test, inline for the
// loops that ask it of many shapes.
inline bool MayOverlap(const SolidShape& shape, const UprightBody& body) {
  const auto& b = shape.bounds;
  return b.max.y > body.low + kStandSlack && b.min.y < body.high &&
         !(body.centre.x + body.radius <= b.min.x || body.centre.x - body.radius >= b.max.x ||
           body.centre.z + body.radius <= b.min.z || body.centre.z - body.radius >= b.max.z);
}

// The move on the ground plane that takes the body just clear of the shape, or
// nothing when they do not overlap. A body standing on the shape's top is clear.
std::optional<Vec3> PushOut(const SolidShape& shape, const UprightBody& body);

// The height of the shape's top under the body, when the body stands over it.
std::optional<float> TopUnder(const SolidShape& shape, const UprightBody& body);

}  // namespace hf

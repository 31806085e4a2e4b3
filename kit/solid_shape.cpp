/*
 * Answers three questions about a solid box, cylinder or sphere: where a moving ball first touches
 * it, how far an upright body must be pushed sideways to leave it, and how high its top is under
 * that body. Sweeps reject by bounds, turn the path into the shape's own space, solve there for a
 * fraction of the path from 0 to 1, and turn the normal and curve axis back. Pushes stay on the
 * ground plane. The factories keep half sizes positive and set the bounds that these queries rely
 * on.
 */
#include "kit/solid_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hf {

namespace {

constexpr float kTiny = 1e-9f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Faces back along the motion, or up when there is none, so callers get a unit vector even for a
// ball at rest.
Vec3 AwayFrom(const Vec3& d) {
  float length = glm::length(d);
  return length > kTiny ? -d / length : Vec3(0, 1, 0);
}

SurfaceHit StartedInside(const Vec3& d) { return {0, AwayFrom(d)}; }

// Interval of t where a ray stays inside a slab [lo, hi] along one axis.
bool Slab(float p, float d, float lo, float hi, float& enter, float& exit) {
  // Motion parallel to the slab never crosses its faces: the ray is inside for the whole path or
  // not at all, and dividing by `d` is avoided.
  if (std::abs(d) < kTiny) {
    enter = -1e30f, exit = 1e30f;
    return p >= lo && p <= hi;
  }
  // From p = -3 with d = 4 and a slab of -1 to 1, enter is 0.5 and exit is 1. Moving the other way
  // gives them in reverse, hence the swap.
  enter = (lo - p) / d, exit = (hi - p) / d;
  if (enter > exit) std::swap(enter, exit);
  return true;
}

std::optional<SurfaceHit> SweepBox(const SolidShape& box, const Vec3& p, const Vec3& d, float radius) {
  // Growing the box by the ball's radius lets the ball be swept as a point. The grown corners stay
  // square, so a ball passing a corner diagonally can hit slightly early.
  Vec3 half = box.half + Vec3(radius);
  float t0 = -1e30f, t1 = 1e30f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    float enter, exit;
    if (!Slab(p[i], d[i], -half[i], half[i], enter, exit)) return std::nullopt;
    // The ray is inside the box once it has entered the last slab, so that slab's axis names the
    // face that was hit.
    if (enter > t0) t0 = enter, axis = i;
    t1 = std::min(t1, exit);
  }
  // No hit when the slabs are never shared, the box lies behind the start, or it lies beyond the
  // end of the path.
  if (t0 > t1 || t1 < 0 || t0 > 1) return std::nullopt;
  // This also returns before `axis` is used as an index when nothing moves and it is still -1.
  if (t0 < 0) return StartedInside(d);
  Vec3 normal{0, 0, 0};
  normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return SurfaceHit{t0, normal};
}

std::optional<SurfaceHit> SweepCylinder(const SolidShape& cylinder, const Vec3& p, const Vec3& d, float radius) {
  float reach = cylinder.half.x + radius;
  // Coefficients of the quadratic for where the path, seen from above, crosses a circle of the
  // grown radius.
  float a = d.x * d.x + d.z * d.z, b = 2 * (p.x * d.x + p.z * d.z), c = p.x * p.x + p.z * p.z - reach * reach;
  float sideIn, sideOut;
  // Motion along the axis meets no side: inside the circle only the caps limit the path, outside
  // it nothing is hit.
  if (a < kTiny) {
    if (c > 0) return std::nullopt;
    sideIn = -1e30f, sideOut = 1e30f;
  } else {
    float disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    float root = std::sqrt(disc);
    sideIn = (-b - root) / (2 * a), sideOut = (-b + root) / (2 * a);
  }
  float capIn, capOut;
  float h = cylinder.half.y + radius;
  if (!Slab(p.y, d.y, -h, h, capIn, capOut)) return std::nullopt;
  float t0 = std::max(sideIn, capIn), t1 = std::min(sideOut, capOut);
  if (t0 > t1 || t1 < 0 || t0 > 1) return std::nullopt;
  if (t0 < 0) return StartedInside(d);
  // The later of the two entries is the surface really met. The side reports the cylinder's own
  // radius without the ball's, as the curve belongs to the surface; a cap is flat.
  if (sideIn >= capIn) {
    Vec3 at = Flat(p + d * t0);
    return SurfaceHit{t0, glm::length(at) > kTiny ? glm::normalize(at) : AwayFrom(d), cylinder.half.x, {0, 1, 0}};
  }
  return SurfaceHit{t0, {0, d.y > 0 ? -1.0f : 1.0f, 0}};
}

std::optional<SurfaceHit> SweepBall(const SolidShape& sphere, const Vec3& p, const Vec3& d, float radius) {
  float reach = sphere.half.x + radius;
  float a = glm::dot(d, d), b = 2 * glm::dot(p, d), c = glm::dot(p, p) - reach * reach;
  // Tested before the motion, so a ball at rest inside or touching still reports a hit.
  if (c <= 0) return StartedInside(d);
  if (a < kTiny) return std::nullopt;
  float disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  // The smaller root is the entry. With p = -3, d = 4 and reach 1 on one axis, a = 16, b = -24, c
  // = 8, so t = (24 - 8) / 32 = 0.5.
  float t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0 || t > 1) return std::nullopt;
  return SurfaceHit{t, glm::normalize(p + d * t), sphere.half.x, {0, 0, 0}};
}

// The push that moves `offset` (from the shape's nearest point to the body) out to `reach` on the ground plane.
std::optional<Vec3> FlatPush(Vec3 offset, float reach) {
  offset = Flat(offset);
  float length = glm::length(offset);
  if (length >= reach) return std::nullopt;
  // A centred body has no direction to leave by, so +X is taken instead of dividing by zero.
  if (length < 1e-6f) return Vec3(reach, 0, 0);
  // An offset of 0.3 with reach 0.5 gives a push of length 0.2 the same way.
  return offset * ((reach - length) / length);
}

std::optional<Vec3> PushOutOfBox(const SolidShape& box, const UprightBody& body) {
  Quat inverse = glm::inverse(box.rotation);
  // The point on the body's upright axis level with the box's centre, or as near to that height as
  // the body reaches.
  Vec3 at{body.centre.x, std::clamp(box.centre.y, body.low, body.high), body.centre.z};
  Vec3 local = inverse * (at - box.centre);
  Vec3 nearest = glm::clamp(local, -box.half, box.half);
  if (nearest != local) return FlatPush(box.rotation * (local - nearest), body.radius);
  // The body's axis is inside: leave by the nearest side face.
  int best = -1;
  float depth = 1e30f;
  for (int i = 0; i < 3; ++i) {
    Vec3 axis{0, 0, 0};
    axis[i] = 1;
    // Skips axes that rise more than 60 degrees from the ground, since their faces are no way out
    // sideways.
    if (glm::length(Flat(box.rotation * axis)) < 0.5f) continue;
    float d = box.half[i] - std::abs(local[i]);
    if (d < depth) depth = d, best = i;
  }
  if (best < 0) return std::nullopt;
  Vec3 out{0, 0, 0};
  out[best] = local[best] >= 0 ? 1.0f : -1.0f;
  Vec3 direction = Flat(box.rotation * out);
  // For an upright box with half size 1, a body of radius 0.3 at local 0.7 has depth 0.3 and is
  // pushed 0.6.
  return glm::normalize(direction) * (depth + body.radius);
}

std::optional<Vec3> PushOutOfCylinder(const SolidShape& cylinder, const UprightBody& body) {
  Vec3 axis = cylinder.rotation * Vec3(0, 1, 0);
  Vec3 at{body.centre.x, std::clamp(cylinder.centre.y, body.low, body.high), body.centre.z};
  float along = std::clamp(glm::dot(at - cylinder.centre, axis), -cylinder.half.y, cylinder.half.y);
  return FlatPush(at - (cylinder.centre + axis * along), cylinder.half.x + body.radius);
}

std::optional<Vec3> PushOutOfSphere(const SolidShape& sphere, const UprightBody& body) {
  Vec3 at{body.centre.x, std::clamp(sphere.centre.y, body.low, body.high), body.centre.z};
  float dy = at.y - sphere.centre.y, r = sphere.half.x + body.radius;
  if (std::abs(dy) >= r) return std::nullopt;
  // The sphere is narrower away from its centre height: with r = 0.5 and dy = 0.3 the reach on the
  // ground plane is 0.4.
  return FlatPush(at - sphere.centre, std::sqrt(r * r - dy * dy));
}

}  // namespace

SolidShape SolidShape::Box(const Vec3& centre, const Vec3& half, const Quat& rotation) {
  SolidShape s;
  s.kind = ShapeKind::Box;
  s.centre = centre;
  s.rotation = rotation;
  // A negative half size would turn the clamp ranges and slabs inside out.
  s.half = glm::abs(half);
  s.bounds = BoundsOfPlacedBox(-s.half, s.half, centre, rotation, Vec3(1));
  return s;
}

SolidShape SolidShape::AxisBox(const Aabb& box) { return Box((box.min + box.max) * 0.5f, (box.max - box.min) * 0.5f); }

SolidShape SolidShape::Cylinder(const Vec3& centre, float radius, float halfHeight, const Quat& rotation) {
  SolidShape s;
  s.kind = ShapeKind::Cylinder;
  s.centre = centre;
  s.rotation = rotation;
  s.half = {std::abs(radius), std::abs(halfHeight), std::abs(radius)};
  s.bounds = BoundsOfPlacedBox(-s.half, s.half, centre, rotation, Vec3(1));
  return s;
}

SolidShape SolidShape::Sphere(const Vec3& centre, float radius) {
  SolidShape s;
  s.kind = ShapeKind::Sphere;
  s.centre = centre;
  s.half = Vec3(std::abs(radius));
  s.bounds = Aabb::Around(centre, s.half);
  return s;
}

std::optional<SurfaceHit> SweepSphere(const SolidShape& shape, const Vec3& from, const Vec3& to, float radius) {
  Aabb path{glm::min(from, to) - Vec3(radius), glm::max(from, to) + Vec3(radius)};
  for (int i = 0; i < 3; ++i)
    if (path.min[i] > shape.bounds.max[i] || path.max[i] < shape.bounds.min[i]) return std::nullopt;
  Quat inverse = glm::inverse(shape.rotation);
  // Turning and shifting keep proportions along the path, so a fraction found here holds in the
  // world too.
  Vec3 p = inverse * (from - shape.centre), d = inverse * (to - from);
  std::optional<SurfaceHit> hit;
  switch (shape.kind) {
    case ShapeKind::Box: hit = SweepBox(shape, p, d, radius); break;
    case ShapeKind::Cylinder: hit = SweepCylinder(shape, p, d, radius); break;
    case ShapeKind::Sphere: hit = SweepBall(shape, p, d, radius); break;
  }
  if (hit) {
    hit->normal = glm::normalize(shape.rotation * hit->normal);
    // A zero axis stays zero, which keeps a sphere's meaning of curving every way.
    hit->curveAxis = shape.rotation * hit->curveAxis;
  }
  return hit;
}

std::optional<Vec3> PushOut(const SolidShape& shape, const UprightBody& body) {
  if (!MayOverlap(shape, body)) return std::nullopt;
  switch (shape.kind) {
    case ShapeKind::Box: return PushOutOfBox(shape, body);
    case ShapeKind::Cylinder: return PushOutOfCylinder(shape, body);
    case ShapeKind::Sphere: return PushOutOfSphere(shape, body);
  }
  return std::nullopt;
}

// How much overlap counts as standing on the shape differs: the body's full radius for a box, half
// of it for a cylinder, and only its centre for a sphere. The body's own height is not looked at.
std::optional<float> TopUnder(const SolidShape& shape, const UprightBody& body) {
  Vec3 at{body.centre.x, shape.bounds.max.y, body.centre.z};
  switch (shape.kind) {
    case ShapeKind::Box: {
      Vec3 local = glm::inverse(shape.rotation) * (at - shape.centre);
      Vec3 nearest = glm::clamp(local, -shape.half, shape.half);
      if (glm::length(Flat(shape.rotation * (local - nearest))) >= body.radius) return std::nullopt;
      return shape.bounds.max.y;
    }
    case ShapeKind::Cylinder:
      if (glm::length(Flat(at - shape.centre)) >= shape.half.x + body.radius * 0.5f) return std::nullopt;
      return shape.bounds.max.y;
    case ShapeKind::Sphere: {
      float r = shape.half.x, d = glm::length(Flat(at - shape.centre));
      if (d >= r) return std::nullopt;
      // The height right under the body's centre: with r = 1 and d = 0.6 it is 0.8 above the
      // sphere's centre.
      return shape.centre.y + std::sqrt(r * r - d * d);
    }
  }
  return std::nullopt;
}

}  // namespace hf

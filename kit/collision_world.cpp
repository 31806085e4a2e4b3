#include "kit/collision_world.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hf {

namespace {
// Separation passes per step: enough for a body wedged into a corner of two shapes.
constexpr int kSeparationPasses = 4;
// How far outside a shape's bounds a test may pass it over unasked: well beyond any rounding of the exact test.
constexpr float kBoundsSlack = 0.01f;
}  // namespace

namespace {

// The box a sweep passes through, tested against each shape's bounds here, so the many shapes far from a
// paintball or a line of sight cost a few compares each (the full sweep rejects them the same way).
struct SweptBox {
  Aabb box;
  SweptBox(const Vec3& from, const Vec3& to, float radius)
      : box{glm::min(from, to) - Vec3(radius), glm::max(from, to) + Vec3(radius)} {}
  bool Misses(const Aabb& b) const {
    return box.min.x > b.max.x || box.max.x < b.min.x || box.min.y > b.max.y || box.max.y < b.min.y ||
           box.min.z > b.max.z || box.max.z < b.min.z;
  }
};

}  // namespace

std::optional<SurfaceHit> CollisionWorld::SweepSphere(const Vec3& from, const Vec3& to, float radius) const {
  std::optional<SurfaceHit> best;
  auto consider = [&](const SurfaceHit& hit) {
    if (!best || hit.fraction < best->fraction) best = hit;
  };
  SweptBox swept(from, to, radius);
  for (const auto& shape : shapes)
    if (!swept.Misses(shape.bounds))
      if (auto hit = hf::SweepSphere(shape, from, to, radius)) consider(*hit);
  float lowest = floorY + radius;
  if (from.y <= lowest)
    consider({0, {0, 1, 0}});
  else if (to.y < lowest)
    consider({(from.y - lowest) / (from.y - to.y), {0, 1, 0}});
  return best;
}

bool CollisionWorld::ClearLine(const Vec3& from, const Vec3& to) const {
  SweptBox swept(from, to, 0);
  return std::none_of(shapes.begin(), shapes.end(), [&](const SolidShape& shape) {
    return !swept.Misses(shape.bounds) && hf::SweepSphere(shape, from, to, 0).has_value();
  });
}

namespace {

template <class Shapes>
Vec3 SeparateFrom(const Shapes& shapes, UprightBody body) {
  for (int pass = 0; pass < kSeparationPasses; ++pass) {
    bool pushed = false;
    for (const SolidShape* shape : shapes) {
      if (!MayOverlap(*shape, body)) continue;
      if (auto push = PushOut(*shape, body)) {
        body.centre += *push;
        pushed = true;
      }
    }
    if (!pushed) break;
  }
  return body.centre;
}

// Each shape of the world, as a pointer, for SeparateFrom.
struct AllShapes {
  const std::vector<SolidShape>& shapes;
  struct Iterator {
    const SolidShape* at;
    const SolidShape* operator*() const { return at; }
    Iterator& operator++() { return ++at, *this; }
    bool operator!=(const Iterator& other) const { return at != other.at; }
  };
  Iterator begin() const { return {shapes.data()}; }
  Iterator end() const { return {shapes.data() + shapes.size()}; }
};

// The few shapes near a move, gathered once for all its steps; more than fit and the move tests them all.
struct NearShapes {
  static constexpr size_t kRoom = 32;
  std::array<const SolidShape*, kRoom> list;  // only the first `count` are read, so left unset
  size_t count = 0;
  bool overflow = false;
  const SolidShape* const* begin() const { return list.data(); }
  const SolidShape* const* end() const { return list.data() + count; }
};

}  // namespace

Vec3 CollisionWorld::Separate(UprightBody body) const { return SeparateFrom(AllShapes{shapes}, body); }

std::optional<float> CollisionWorld::Landing(const UprightBody& body, float drop) const {
  std::optional<float> rest;
  if (body.low - drop <= floorY) rest = floorY;
  for (const auto& shape : shapes) {
    // A box or a sphere lies inside its bounds: a body further to the side of them than its radius (and more
    // than rounding could reach) stands over no part of it. (A cylinder's test is cheap and reads no bounds.)
    const auto& b = shape.bounds;
    float reach = body.radius + kBoundsSlack;
    if (shape.kind != ShapeKind::Cylinder && (body.centre.x + reach < b.min.x || body.centre.x - reach > b.max.x ||
                                              body.centre.z + reach < b.min.z || body.centre.z - reach > b.max.z))
      continue;
    auto top = TopUnder(shape, body);
    // Only a top the feet were above (or just at) can catch them.
    if (top && *top <= body.low + 1e-3f && *top >= body.low - drop && (!rest || *top > *rest)) rest = *top;
  }
  return rest;
}

std::optional<float> CollisionWorld::Ceiling(const UprightBody& body, float rise) const {
  std::optional<float> lowest;
  for (const auto& shape : shapes) {
    float underside = shape.bounds.min.y;
    if (underside < body.high - 1e-3f || underside > body.high + rise) continue;
    UprightBody probe = body;
    probe.low = underside;
    // TopUnder serves only as an overlap test here; the height it finds is ignored.
    if (TopUnder(shape, probe) && (!lowest || underside < *lowest)) lowest = underside;
  }
  return lowest;
}

Vec3 SlideBody(const CollisionWorld& world, const UprightBody& body, const Vec3& delta) {
  Vec3 flat{delta.x, 0, delta.z};
  float length = glm::length(flat);
  int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(body.radius * 0.5f, 1e-3f))));
  // Every push of a separation pass is at most the body's radius plus the deepest overlap, so the shapes that
  // can take part lie within the move's reach grown by a margin of a few radii.
  float reach = length + body.radius * (2 + 2 * kSeparationPasses);
  NearShapes near;
  for (const auto& shape : world.shapes) {
    const auto& b = shape.bounds;
    if (body.centre.x + reach <= b.min.x || body.centre.x - reach >= b.max.x || body.centre.z + reach <= b.min.z ||
        body.centre.z - reach >= b.max.z)
      continue;
    if (near.count == NearShapes::kRoom) {
      near.overflow = true;
      break;
    }
    near.list[near.count++] = &shape;
  }
  auto separate = [&](const UprightBody& b) { return near.overflow ? world.Separate(b) : SeparateFrom(near, b); };
  UprightBody at = body;
  at.centre = separate(at);
  for (int i = 0; i < steps; ++i) {
    at.centre += flat / static_cast<float>(steps);
    at.centre = separate(at);
  }
  return at.centre;
}

}  // namespace hf

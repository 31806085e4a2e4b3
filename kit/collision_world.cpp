#include "kit/collision_world.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {

// Gaps smaller than this count as touching; resting bodies keep this far from faces.
constexpr float kSkin = 1e-3f;

struct SegmentEntry {
  float fraction;
  int axis;  // the axis whose face was crossed; -1 when the segment starts inside
};

// Slab test of the segment from + t * d, t in [0, 1], against a box.
std::optional<SegmentEntry> EnterBox(const Vec3& from, const Vec3& d, const Aabb& box) {
  float t0 = 0, t1 = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      if (from[i] < box.min[i] || from[i] > box.max[i]) return std::nullopt;
      continue;
    }
    float a = (box.min[i] - from[i]) / d[i];
    float b = (box.max[i] - from[i]) / d[i];
    if (a > b) std::swap(a, b);
    if (a > t0) t0 = a, axis = i;
    t1 = std::min(t1, b);
    if (t0 > t1) return std::nullopt;
  }
  return SegmentEntry{t0, axis};
}

bool OverlapsAcross(const Aabb& body, const Aabb& box, int axis) {
  for (int i = 0; i < 3; ++i)
    if (i != axis && (body.min[i] >= box.max[i] - kSkin || body.max[i] <= box.min[i] + kSkin)) return false;
  return true;
}

}  // namespace

float CollisionWorld::SweepAxis(const Aabb& body, int axis, float delta) const {
  if (delta == 0) return 0;
  float allowed = delta;
  for (const auto& box : boxes) {
    if (Overlaps(body, box, kSkin) || !OverlapsAcross(body, box, axis)) continue;
    if (delta > 0 && body.max[axis] <= box.min[axis] + kSkin)
      allowed = std::min(allowed, std::max(0.0f, box.min[axis] - body.max[axis] - kSkin));
    else if (delta < 0 && body.min[axis] >= box.max[axis] - kSkin)
      allowed = std::max(allowed, std::min(0.0f, box.max[axis] - body.min[axis] + kSkin));
  }
  // The floor holds up whatever comes down onto it, and lifts back what sank below.
  if (axis == 1 && delta < 0) allowed = std::max(allowed, floorY - body.min.y);
  return allowed;
}

std::optional<SurfaceHit> CollisionWorld::SweepSphere(const Vec3& from, const Vec3& to, float radius) const {
  Vec3 d = to - from;
  std::optional<SurfaceHit> best;
  auto consider = [&](float fraction, const Vec3& normal) {
    if (!best || fraction < best->fraction) best = SurfaceHit{fraction, normal};
  };
  for (const auto& box : boxes) {
    auto entry = EnterBox(from, d, box.Grown(radius));
    if (!entry) continue;
    Vec3 normal{0, 1, 0};
    if (entry->axis >= 0) {
      normal = Vec3(0);
      normal[entry->axis] = d[entry->axis] > 0 ? -1.0f : 1.0f;
    } else if (glm::length(d) > 0) {
      normal = -glm::normalize(d);
    }
    consider(entry->fraction, normal);
  }
  float lowest = floorY + radius;
  if (from.y <= lowest)
    consider(0, {0, 1, 0});
  else if (to.y < lowest)
    consider((from.y - lowest) / (from.y - to.y), {0, 1, 0});
  return best;
}

bool CollisionWorld::ClearLine(const Vec3& from, const Vec3& to) const {
  Vec3 d = to - from;
  return std::none_of(boxes.begin(), boxes.end(), [&](const Aabb& box) { return EnterBox(from, d, box).has_value(); });
}

Vec3 SlideBox(const CollisionWorld& world, const Aabb& body, const Vec3& delta) {
  Vec3 moved{0, 0, 0};
  Aabb at = body;
  for (int axis : {0, 2, 1}) {
    moved[axis] = world.SweepAxis(at, axis, delta[axis]);
    Vec3 step{0, 0, 0};
    step[axis] = moved[axis];
    at = at.Moved(step);
  }
  return moved;
}

}  // namespace hf

#include "kit/capsule.h"

#include <algorithm>
#include <cmath>

namespace hf {

Capsule UprightCapsule(const Vec3& bottom, float radius, float height) {
  // Keeps the end centres from crossing: radius 0.5 and height 0.6 give r = 0.3, a plain sphere.
  float r = std::min(radius, height / 2);
  return {bottom + Vec3(0, r, 0), bottom + Vec3(0, height - r, 0), r};
}

SegmentGap ClosestApproach(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1) {
  constexpr float kTiny = 1e-9f;
  Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) return {glm::length(r), 0};
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and t follows from it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // With t pinned to an end of the second segment, s is solved again for that end.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return {glm::length((p0 + d1 * s) - (q0 + d2 * t)), s};
}

std::optional<float> SweepSphereCapsule(const Vec3& from, const Vec3& to, float radius, const Capsule& capsule) {
  float reach = radius + capsule.radius;
  // Boxes round the path and round the capsule's axis that lie further apart than the reach (and more than
  // rounding could make up) cannot touch: most paintballs pass most bodies far off, and this costs a few compares.
  constexpr float kSlack = 0.01f;
  Vec3 pathLow = glm::min(from, to), pathHigh = glm::max(from, to);
  Vec3 axisLow = glm::min(capsule.a, capsule.b), axisHigh = glm::max(capsule.a, capsule.b);
  for (int i = 0; i < 3; ++i)
    if (pathLow[i] - axisHigh[i] > reach + kSlack || axisLow[i] - pathHigh[i] > reach + kSlack) return std::nullopt;
  auto gap = ClosestApproach(from, to, capsule.a, capsule.b);
  if (gap.distance > reach) return std::nullopt;
  // Back off from the closest point to where the spheres first touch.
  float length = glm::length(to - from);
  if (length <= 0) return 0.0f;
  float back = std::sqrt(std::max(0.0f, reach * reach - gap.distance * gap.distance)) / length;
  return std::clamp(gap.fractionOnFirst - back, 0.0f, gap.fractionOnFirst);
}

}  // namespace hf

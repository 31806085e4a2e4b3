#include "platform/tween/shake_punch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr glm::vec3 kZero(0.0f);

// SplitMix64: tiny, and the same numbers on every platform for a given seed.
class ShakeRandom {
 public:
  explicit ShakeRandom(uint64_t seed) : state_(seed) {}

  // Uniform in [-1, 1].
  float Signed() {
    const uint64_t bits = Next() >> 40;  // 24 bits fit a float exactly
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1) * 2 - 1;
  }

 private:
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

// Unit directions confined to the axes that have a strength, each one the
// reverse of the previous turned by a random angle.
class DirectionWalk {
 public:
  DirectionWalk(glm::vec3 strength, float randomnessDegrees, uint64_t seed)
      : mask_(strength.x != 0, strength.y != 0, strength.z != 0),
        axes_(static_cast<int>(mask_.x + mask_.y + mask_.z)),
        maxTurn_(glm::radians(std::clamp(randomnessDegrees, 0.0f, 180.0f))),
        random_(seed) {}

  glm::vec3 Next() {
    if (axes_ == 0) return kZero;
    current_ = started_ ? Turned(-current_) : RandomUnit();
    started_ = true;
    return glm::clamp(current_, -1.0f, 1.0f);  // rounding must not push an axis past its strength
  }

 private:
  glm::vec3 RandomUnit() {
    for (int attempt = 0; attempt < 64; ++attempt) {
      const glm::vec3 v = glm::vec3(random_.Signed(), random_.Signed(), random_.Signed()) * mask_;
      const float length = glm::length(v);
      if (length > 1e-3f && length <= 1) return v / length;
    }
    return mask_.x != 0 ? glm::vec3(1, 0, 0) : mask_.y != 0 ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  }

  // The axis to turn about: the still axis when moving in a plane, any
  // perpendicular one in space. None on a single axis.
  glm::vec3 TurnAxis(glm::vec3 v) {
    if (axes_ == 2) return glm::vec3(1.0f) - mask_;
    for (int attempt = 0; attempt < 64; ++attempt) {
      const glm::vec3 r = RandomUnit();
      const glm::vec3 perpendicular = r - v * glm::dot(r, v);
      if (glm::length(perpendicular) > 1e-3f) return glm::normalize(perpendicular);
    }
    return kZero;
  }

  glm::vec3 Turned(glm::vec3 v) {
    if (axes_ == 1) return v;
    const glm::vec3 axis = TurnAxis(v);
    const float angle = random_.Signed() * maxTurn_;
    return glm::normalize(v * std::cos(angle) + glm::cross(axis, v) * std::sin(angle));
  }

  glm::vec3 mask_;
  int axes_;
  float maxTurn_;
  ShakeRandom random_;
  glm::vec3 current_ = kZero;
  bool started_ = false;
};

bool InsideCycle(float elapsed, float duration) { return duration > 0 && elapsed > 0 && elapsed < duration; }

glm::vec3 Snapped(glm::vec3 v, bool snapping) { return snapping ? glm::round(v) : v; }

// Punch shape for progress u in (0, 1): full height until the first peak, then
// a linear decay to nothing; swings below the start are scaled by elasticity.
float PunchWave(float u, int oscillations, float elasticity) {
  const float peak = 1.0f / (4.0f * static_cast<float>(oscillations));
  const float wave = std::sin(2 * kPi * static_cast<float>(oscillations) * u);
  const float envelope = u <= peak ? 1.0f : (1 - u) / (1 - peak);
  return envelope * (wave >= 0 ? wave : wave * elasticity);
}

}  // namespace

ShakeCurve::ShakeCurve(const ShakeParams& params) : params_(params) {
  const int turns = std::max(params.vibrato, 1);
  DirectionWalk directions(params.strength, params.randomnessDegrees, params.seed);
  points_.push_back(kZero);
  for (int i = 1; i <= turns; ++i) {
    const float at = static_cast<float>(i) / static_cast<float>(turns + 1);
    const float envelope = params.fadeOut ? 1 - at : 1;
    points_.push_back(directions.Next() * params.strength * envelope);
  }
  points_.push_back(kZero);
}

glm::vec3 ShakeCurve::OffsetAt(float elapsedSeconds) const {
  if (!InsideCycle(elapsedSeconds, params_.duration)) return kZero;
  const float position = elapsedSeconds / params_.duration * static_cast<float>(points_.size() - 1);
  const auto segment = std::min(static_cast<std::size_t>(position), points_.size() - 2);
  const float within = std::clamp(position - static_cast<float>(segment), 0.0f, 1.0f);
  const float smooth = (1 - std::cos(within * kPi)) / 2;
  return Snapped(glm::mix(points_[segment], points_[segment + 1], smooth), params_.snapping);
}

glm::vec3 PunchOffsetAt(const PunchParams& params, float elapsedSeconds) {
  if (!InsideCycle(elapsedSeconds, params.duration)) return kZero;
  const float wave = PunchWave(elapsedSeconds / params.duration, std::max(params.vibrato, 1),
                               std::clamp(params.elasticity, 0.0f, 1.0f));
  return Snapped(params.punch * wave, params.snapping);
}

}  // namespace hf

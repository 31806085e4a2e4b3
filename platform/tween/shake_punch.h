#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace hf {

// One cycle of a shake. The offset moves through `vibrato` random points, each
// one reversing the previous direction and turning it by up to
// `randomnessDegrees` (0 = back and forth on one line, 180 = anywhere). Each
// axis moves at most its `strength`; an axis of strength 0 stays still.
struct ShakeParams {
  float duration;
  glm::vec3 strength;
  int vibrato;              // direction changes per cycle; less than 1 counts as 1
  float randomnessDegrees;  // clamped to 0..180
  bool fadeOut;             // points shrink linearly towards the end of the cycle
  bool snapping;            // offsets rounded to whole units
  uint64_t seed;
};

class ShakeCurve {
 public:
  explicit ShakeCurve(const ShakeParams& params);

  // Exactly zero at 0 and from `duration` on; eases smoothly between points.
  glm::vec3 OffsetAt(float elapsedSeconds) const;

 private:
  ShakeParams params_;
  std::vector<glm::vec3> points_;  // first and last are zero
};

// One cycle of a punch: a damped oscillation that swings out to `punch` first
// and back to the start by the end.
struct PunchParams {
  glm::vec3 punch;
  float duration;
  int vibrato;       // oscillations per cycle; less than 1 counts as 1
  float elasticity;  // 0..1: how far each swing back passes the start, relative to the swing out
  bool snapping;     // offsets rounded to whole units
};

// Exactly zero at 0 and from `duration` on; reaches `punch` at the first peak.
glm::vec3 PunchOffsetAt(const PunchParams& params, float elapsedSeconds);

}  // namespace hf

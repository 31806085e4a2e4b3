/*
 * Computes a tween's value from its record, within a cycle and at the very end.
 */
#include "platform/tween/tween_record.h"

namespace hf {

namespace {

glm::vec4 Offset(const glm::vec3& v) { return {v.x, v.y, v.z, 0}; }

// The first cycle runs forwards, so an even count ends on a backward one: 2 loops finish back at
// `from`.
bool EndsBackwards(const TweenRecord& t) { return t.loopMode == LoopMode::Yoyo && t.loops > 0 && t.loops % 2 == 0; }

}  // namespace

glm::vec4 SampleAt(const TweenRecord& t, float progress, bool backwards) {
  // Flipped before easing, so the way back retraces the same values.
  if (backwards) progress = 1 - progress;
  const float seconds = progress * t.seconds;
  switch (t.motion) {
    case Motion::Shake: return t.from + Offset(t.shake->OffsetAt(seconds));
    case Motion::Punch: return t.from + Offset(PunchOffsetAt(t.punch, seconds));
    default: return t.from + (t.to - t.from) * Evaluate(t.ease, progress);
  }
}

glm::vec4 EndValue(const TweenRecord& t) {
  if (t.motion != Motion::To || EndsBackwards(t)) return t.from;
  return t.to;
}

}  // namespace hf

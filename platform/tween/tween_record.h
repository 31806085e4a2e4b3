#pragma once
// The state of one tween and how it turns progress into a value.
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/tween/easing.h"
#include "platform/tween/shake_punch.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_target.h"

namespace hf {

enum class Motion : uint8_t {
  To,     // from the start value to `to`
  Shake,  // the start value plus a shake offset
  Punch,  // the start value plus a punch offset
};

struct TweenRecord {
  uint64_t id = 0;
  TweenTarget target;
  Channel channel = Channel::LocalPosition;
  Motion motion = Motion::To;
  Ease ease = kDefaultEase;
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;
  bool alive = true;
  int loops = 1;             // kLoopForever: endless
  float seconds = 0;         // one cycle
  int64_t createdFrame = 0;  // a tween first moves on the frame after it was made
  double elapsedTicks = 0;   // frame steps of its clock since then: exact, no drift
  glm::vec4 from{0};
  glm::vec4 to{0};
  std::shared_ptr<const ShakeCurve> shake;
  PunchParams punch{};
  std::function<void()> onComplete;
};

// Value at `progress` (0..1) through one cycle, played backwards on odd Yoyo cycles.
glm::vec4 SampleAt(const TweenRecord& tween, float progress, bool backwards);
// Value the last cycle ends on, written exactly on completion.
glm::vec4 EndValue(const TweenRecord& tween);

}  // namespace hf

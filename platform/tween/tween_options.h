#pragma once
// Parameters of shakes and punches, with the usual defaults.
#include "platform/core/types.h"

namespace hf {

struct ShakeOptions {
  float duration = 1;      // seconds of one cycle
  Vec3 strength{1, 1, 1};  // largest offset on each axis
  int vibrato = 10;        // direction changes per cycle
  float randomness = 90;   // degrees each step may turn from the last (0..180)
  bool fadeOut = true;     // dies down to nothing by the end of the cycle
  bool snapping = false;   // offsets rounded to whole units
};

struct PunchOptions {
  Vec3 punch{0, 0, 0};   // the first swing's offset
  float duration = 1;    // seconds of one cycle
  int vibrato = 10;      // oscillations per cycle
  float elasticity = 1;  // 0..1: how far it swings back past the start
  bool snapping = false;
};

}  // namespace hf

#include "platform/clock/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace hf {

int FramePacer::Advance(double realSeconds) {
  if (realSeconds > 0) pending_ += realSeconds * rate_;
  // A hair of tolerance, so 1/60 s measured as 0.01666666 still makes a step.
  int steps = static_cast<int>(std::floor(pending_ / step_ + 1e-6));
  int most = static_cast<int>(std::ceil(maxSteps_ * rate_));
  if (steps > most) {
    pending_ = 0;
    return most;
  }
  pending_ = std::max(0.0, pending_ - steps * step_);
  return steps;
}

}  // namespace hf

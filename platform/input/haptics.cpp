/*
 * Queues pulses for the backend and counts them by kind; dropping or taking queued pulses leaves
 * the counts alone.
 */
#include "platform/input/haptics.h"

#include <utility>

namespace hf {

const std::vector<int>& HapticPattern(HapticPulse pulse) {
  static const std::vector<int> kHit{40};
  static const std::vector<int> kKill{30, 60, 90};
  return pulse == HapticPulse::Kill ? kKill : kHit;
}

void Haptics::Pulse(HapticPulse pulse) {
  if (!enabled_ || pulse == HapticPulse::Count) return;
  ++counts_[static_cast<size_t>(pulse)];
  // With eight waiting, the oldest makes room, so the newest survive.
  if (pending_.size() == kMostPending) pending_.erase(pending_.begin());
  pending_.push_back(pulse);
}

std::vector<HapticPulse> Haptics::TakePending() { return std::exchange(pending_, {}); }

}  // namespace hf

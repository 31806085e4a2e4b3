#pragma once
// Mixer levels are decibels of attenuation; sources are scaled by linear gain.
#include <algorithm>
#include <cmath>

namespace hf {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kLoudestDecibels = 20.0f;

// -80 dB and below is silence (a mixer's "off"), as is a level that is not a number.
inline float DecibelsToGain(float dB) {
  if (std::isnan(dB) || dB <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, std::min(dB, kLoudestDecibels) / 20.0f);
}

}  // namespace hf

#pragma once

#include <cstdint>

#include "tools/make_sounds/synth.h"

// Filtered noise for the match's effects (shots, splats, steps). The noise
// comes from a fixed integer sequence, so every run writes the same bytes.
namespace hf::sounds {

struct NoiseBurst {
  double start;   // seconds
  double length;  // seconds
  double gain;
  double attackSeconds;   // raised-cosine rise
  double decayPerSecond;  // exponential fall after the attack
  double lowpassHz;       // one-pole smoothing; 0 leaves it bright
  double highpassHz = 0;  // one-pole removal of the lows; 0 keeps them
  uint32_t seed = 1;      // which stretch of the sequence
};

// Mixes a burst into `out`, cut off at its end (the last few ms fade to zero).
void AddNoise(Signal& out, const NoiseBurst& burst);

}  // namespace hf::sounds

/*
 * Adds a burst of filtered noise to a signal, one sample at a time. An integer generator gives a
 * white value, a one-pole filter smooths it, a second one tracks the lows to be subtracted, and an
 * envelope shapes the result. Generator and filters start afresh in each call, so a burst doesn't
 * depend on earlier ones.
 */
#include "tools/make_sounds/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hf::sounds {
namespace {

constexpr double kFadeOutSeconds = 0.004;

// A 32-bit xorshift step: plain integer arithmetic, the same on every machine.
uint32_t NextState(uint32_t s) {
  // Zero would map to itself for ever, so the starting state must not be zero.
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// The share of the gap to its input that the filter closes per sample: 2600 Hz gives about 0.52.
double OnePole(double cutoffHz) { return 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate); }

double Rise(double t, double attack) {
  if (attack <= 0) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t / attack, 0.0, 1.0));
}

}  // namespace

void AddNoise(Signal& out, const NoiseBurst& burst) {
  const auto first = static_cast<long>(std::lround(burst.start * kSampleRate));
  const auto count = static_cast<long>(std::lround(burst.length * kSampleRate));
  const auto size = static_cast<long>(out.size());
  // Multiplying by an odd number modulo 2^32 never turns a nonzero seed into zero, and it spreads
  // neighbouring seeds apart.
  uint32_t state = burst.seed ? burst.seed * 2654435761u : 1;
  const double low = burst.lowpassHz > 0 ? OnePole(burst.lowpassHz) : 1;
  const double high = burst.highpassHz > 0 ? OnePole(burst.highpassHz) : 0;
  double smoothed = 0, bass = 0;
  for (long i = 0; i < count && first + i < size; ++i) {
    state = NextState(state);
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    smoothed += low * (white - smoothed);
    bass += high * (smoothed - bass);
    const double t = static_cast<double>(i) / kSampleRate;
    const double fade = std::clamp((burst.length - t) / kFadeOutSeconds, 0.0, 1.0);
    const double envelope =
        Rise(t, burst.attackSeconds) * std::exp(-burst.decayPerSecond * std::max(0.0, t - burst.attackSeconds)) * fade;
    if (first + i >= 0)
      out[static_cast<std::size_t>(first + i)] += static_cast<float>(burst.gain * envelope * (smoothed - bass));
  }
}

}  // namespace hf::sounds

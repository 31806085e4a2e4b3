/*
 * Turns notes into samples by summing sine partials under an envelope. Callers make a buffer with
 * Silence, mix into it with AddNote, level it with Normalise and convert it with ToPcm16. Mixing
 * is plain addition in float and may pass 1 on the way, which is why levelling comes before
 * conversion.
 */
#include "tools/make_sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hf::sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

// Multiplies the three curves, so in a note shorter than attack plus release both act at once and
// it never reaches full level.
double Envelope(const Voice& voice, double t, double length) {
  const double rise = voice.attackSeconds > 0 ? RaisedCosine(t / voice.attackSeconds) : 1;
  const double fall = voice.releaseSeconds > 0 ? RaisedCosine((length - t) / voice.releaseSeconds) : 1;
  const double decay = std::exp(-voice.decayPerSecond * std::max(0.0, t - voice.attackSeconds));
  return rise * fall * decay;
}

double Partials(const Voice& voice, double phase, double frequency) {
  double sum = 0;
  for (std::size_t k = 0; k < voice.partials.size(); ++k) {
    const double harmonic = static_cast<double>(k + 1);
    // Partials at or above half the sample rate, 11025 Hz, would fold back as false tones. A 6000
    // Hz note therefore keeps only its fundamental.
    if (harmonic * frequency < kSampleRate / 2.0) {
      sum += voice.partials[k] * std::sin(harmonic * phase);
    }
  }
  return sum;
}

}  // namespace

Signal Silence(double seconds) { return Signal(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f); }

void AddNote(Signal& out, const Voice& voice, const Note& note, bool wrap) {
  if (out.empty()) return;
  const auto first = static_cast<long>(std::lround(note.start * kSampleRate));
  const auto count = static_cast<long>(std::lround(note.length * kSampleRate));
  const double endFrequency = note.glideTo > 0 ? note.glideTo : note.frequency;
  const auto size = static_cast<long>(out.size());
  double phase = 0;
  for (long i = 0; i <= count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double frequency = note.frequency + (endFrequency - note.frequency) * (t / note.length);
    // In a loop of 176400 samples, position 176500 lands on 100.
    const long at = wrap ? (first + i) % size : first + i;
    if (at >= size) break;
    out[static_cast<std::size_t>(at)] +=
        static_cast<float>(note.gain * Envelope(voice, t, note.length) * Partials(voice, phase, frequency));
    // The phase is accumulated because the frequency may change at each sample, and this keeps a
    // glide free of jumps. Dropping whole turns is harmless, as the partials are whole multiples
    // of the phase.
    phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi);
  }
}

void Normalise(Signal& signal, float peak) {
  float loudest = 0;
  for (float s : signal) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale, and dividing by it would fill the signal with NaN.
  if (loudest == 0) return;
  for (float& s : signal) s *= peak / loudest;
}

std::vector<int16_t> ToPcm16(const Signal& signal) {
  std::vector<int16_t> pcm;
  pcm.reserve(signal.size());
  for (float s : signal) {
    // Scaling by 32767 keeps both signs symmetric: -1 becomes -32767.
    pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  }
  return pcm;
}

double Midi(int noteNumber) { return 440.0 * std::pow(2.0, (noteNumber - 69) / 12.0); }

}  // namespace hf::sounds

#pragma once

#include <cstdint>
#include <vector>

// Additive synthesis, just enough for the game's interface sounds and music.
namespace hf::sounds {

inline constexpr int kSampleRate = 22050;

using Signal = std::vector<float>;

Signal Silence(double seconds);

// How a note sounds: its partials and its envelope. Every envelope starts and
// ends at exactly zero, so no note clicks in or out.
struct Voice {
  std::vector<float> partials;  // amplitude of the fundamental, 2nd harmonic, 3rd ...
  double attackSeconds;         // raised-cosine rise
  double decayPerSecond;        // exponential fall after the attack; 0 holds
  double releaseSeconds;        // raised-cosine fall at the end of the note
};

struct Note {
  double start;      // seconds
  double length;     // seconds
  double frequency;  // Hz at the start
  double gain;
  double glideTo = 0;  // Hz at the end (0: no glide)
};

// Mixes a note into `out`. A note reaching past the end is cut off when
// `wrap` is false, or carried on from the start when true, which makes a
// buffer that loops without a seam.
void AddNote(Signal& out, const Voice& voice, const Note& note, bool wrap);

// Scales so the loudest sample has magnitude `peak` (below 1, so nothing clips).
void Normalise(Signal& signal, float peak);

std::vector<int16_t> ToPcm16(const Signal& signal);

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double Midi(int noteNumber);

}  // namespace hf::sounds

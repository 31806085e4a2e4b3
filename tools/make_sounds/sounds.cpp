/*
 * Composes the interface sounds and the music as lists of notes, which the synthesiser mixes into
 * a silent buffer before a final scaling. The single sounds cut their notes at the buffer's end.
 * The background loop instead wraps them, so that tails of the last bar sound under the first one
 * and the repeat has no gap.
 */
#include "tools/make_sounds/sounds.h"

#include <array>
#include <cmath>

namespace hf::sounds {
namespace {

// MIDI note numbers.
constexpr int F2 = 41, G2 = 43, A2 = 45, C3 = 48;
constexpr int F3 = 53, G3 = 55, A3 = 57, B3 = 59, C4 = 60, D4 = 62, E4 = 64;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84;

// Shifts a pitch by hundredths of a semitone: 4 cents lift 261.63 Hz to about 262.23 Hz.
double Cents(double frequency, double cents) { return frequency * std::pow(2.0, cents / 1200.0); }

const Voice kTick{{1.0f, 0.3f}, 0.0015, 90, 0.012};
const Voice kBell{{1.0f, 0.4f, 0.15f, 0.05f}, 0.008, 4, 0.15};
const Voice kMellow{{1.0f, 0.5f, 0.25f, 0.12f}, 0.02, 1.5, 0.08};
const Voice kPad{{1.0f, 0.25f, 0.08f}, 0.6, 0.1, 0.8};
const Voice kBass{{1.0f, 0.3f}, 0.05, 0.5, 0.4};
const Voice kPluck{{1.0f, 0.35f, 0.12f, 0.05f}, 0.005, 3, 0.2};

struct Bar {
  std::array<int, 3> chord;
  int bass;
  std::array<int, 4> arpeggio;
};

// C, Am, F, G: two seconds each at 120 beats a minute.
constexpr std::array<Bar, 4> kBars = {{
    {{C4, E4, G3}, C3, {E5, G5, C6, G5}},
    {{A3, C4, E4}, A2, {E5, A5, C6, A5}},
    {{F3, A3, C4}, F2, {F5, A5, C6, A5}},
    {{G3, B3, D4}, G2, {D5, G5, B5, G5}},
}};
constexpr double kBarSeconds = 2.0;
constexpr double kBeatSeconds = kBarSeconds / 4;
// Three quarters of a beat, so an echo falls between two arpeggio notes instead of on one.
constexpr double kEchoSeconds = 0.375;

void AddBar(Signal& loop, const Bar& bar, double start) {
  for (int note : bar.chord) {
    // Two slightly detuned copies make the pad shimmer; it overlaps the next bar.
    for (double detune : {-4.0, 4.0}) {
      // The pad lasts 2.6 s and starts its 0.8 s release at 1.8 s, so it fades while the next
      // bar's pad rises. In the last bar, which starts at 6 s, it reaches 8.6 s and wraps into the
      // first 0.6 s.
      AddNote(loop, kPad, {start, kBarSeconds + 0.6, Cents(Midi(note), detune), 0.12}, true);
    }
  }
  // Ends 0.1 s before the bar does, so two bass notes never overlap and muddy the lows.
  AddNote(loop, kBass, {start, kBarSeconds - 0.1, Midi(bar.bass), 0.25}, true);
  for (std::size_t beat = 0; beat < bar.arpeggio.size(); ++beat) {
    const double at = start + kBeatSeconds * static_cast<double>(beat);
    AddNote(loop, kPluck, {at, 0.6, Midi(bar.arpeggio[beat]), 0.1}, true);
    AddNote(loop, kPluck, {at + kEchoSeconds, 0.6, Midi(bar.arpeggio[beat]), 0.035}, true);
  }
}

}  // namespace

Signal ButtonClick() {
  Signal out = Silence(0.04);
  AddNote(out, kTick, {0, 0.04, 1400, 0.6}, false);
  AddNote(out, kTick, {0, 0.04, 520, 0.5, 380}, false);
  Normalise(out, 0.5f);
  return out;
}

Signal Success() {
  Signal out = Silence(0.8);
  const std::array<int, 3> notes = {C5, E5, G5};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double start = 0.14 * static_cast<double>(i);
    // Later notes are shorter so that all three end together at 0.8 s: they start at 0, 0.14 and
    // 0.28 s.
    AddNote(out, kBell, {start, 0.8 - start, Midi(notes[i]), 0.5}, false);
  }
  Normalise(out, 0.6f);
  return out;
}

Signal Failure() {
  Signal out = Silence(0.9);
  AddNote(out, kMellow, {0.0, 0.3, Midi(E4), 0.5}, false);
  AddNote(out, kMellow, {0.25, 0.3, Midi(E4 - 1), 0.5}, false);
  // Starts 50 ms before the second tone ends, as that one does with the first, and slides down two
  // semitones.
  AddNote(out, kMellow, {0.5, 0.4, Midi(D4), 0.55, Midi(D4 - 2)}, false);
  Normalise(out, 0.6f);
  return out;
}

Signal BackgroundLoop() {
  // The length must be a whole number of bars for the wrapped tails to land in time: 4 bars of 2 s
  // make 176400 samples.
  Signal loop = Silence(kBarSeconds * static_cast<double>(kBars.size()));
  for (std::size_t i = 0; i < kBars.size(); ++i) {
    AddBar(loop, kBars[i], kBarSeconds * static_cast<double>(i));
  }
  Normalise(loop, 0.45f);
  return loop;
}

}  // namespace hf::sounds

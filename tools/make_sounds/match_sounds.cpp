/*
 * Builds each effect by mixing noise bursts and short notes into a silent buffer, then scaling the
 * sum to a chosen peak. The shots share MakeBang, while the other effects layer their parts
 * directly. Since Normalise comes last, gains matter only relative to each other within an effect,
 * and the peak sets the final level. Each burst has its own fixed seed.
 */
#include "tools/make_sounds/match_sounds.h"

#include "tools/make_sounds/noise.h"

namespace hf::sounds {
namespace {

// Decay sets the character: at 25 per second a thump falls to about 37% in 40 ms, while a clack at
// 120 takes about 8 ms.
const Voice kThump{{1.0f, 0.2f}, 0.002, 25, 0.03};
const Voice kDing{{1.0f, 0.3f, 0.1f}, 0.002, 18, 0.05};
const Voice kClack{{1.0f, 0.6f, 0.3f}, 0.0008, 120, 0.008};

// A gun's bang: a noise burst for the air, a falling tone for the body.
struct Bang {
  double seconds;
  double noiseLowpass, noiseDecay, noiseGain;
  double thumpFrom, thumpTo, thumpGain;
  uint32_t seed;
};

Signal MakeBang(const Bang& b, float peak) {
  Signal out = Silence(b.seconds);
  AddNoise(out, {0, b.seconds, b.noiseGain, 0.001, b.noiseDecay, b.noiseLowpass, 60, b.seed});
  // Note takes its gain before glideTo, so thumpGain sits between the two pitches.
  AddNote(out, kThump, {0, b.seconds, b.thumpFrom, b.thumpGain, b.thumpTo}, false);
  Normalise(out, peak);
  return out;
}

}  // namespace

Signal ShotMarker() { return MakeBang({0.14, 2600, 38, 0.8, 190, 80, 0.6, 11}, 0.6f); }
Signal ShotGun1() { return MakeBang({0.16, 4200, 32, 0.9, 230, 95, 0.5, 12}, 0.62f); }
Signal ShotGun2() { return MakeBang({0.08, 6500, 75, 0.9, 330, 160, 0.35, 13}, 0.55f); }
Signal ShotGun3() {
  // This 0.5 only balances the bang against the crack's 0.6 gain; the second Normalise sets the
  // final peak.
  Signal out = MakeBang({0.32, 9000, 16, 1.0, 130, 45, 0.6, 14}, 0.5f);
  AddNoise(out, {0.0, 0.02, 0.6, 0.0005, 120, 0, 2000, 15});  // the crack on top
  Normalise(out, 0.66f);
  return out;
}
Signal ShotGun4() { return MakeBang({0.36, 1500, 11, 0.9, 95, 34, 1.0, 16}, 0.7f); }
Signal EnemyShot() { return MakeBang({0.16, 1700, 30, 0.8, 170, 70, 0.5, 17}, 0.55f); }

Signal SurfaceHit() {
  Signal out = Silence(0.16);
  AddNoise(out, {0, 0.16, 1.0, 0.003, 30, 1100, 120, 21});
  AddNote(out, kThump, {0, 0.1, 150, 0.4, 60}, false);
  Normalise(out, 0.45f);
  return out;
}

Signal EnemyHit() {
  Signal out = Silence(0.24);
  AddNoise(out, {0, 0.12, 0.8, 0.002, 40, 1400, 120, 22});
  AddNote(out, kDing, {0.01, 0.22, 1320, 0.5}, false);
  // 1980 Hz is 1.5 times 1320, a fifth above, at half the gain.
  AddNote(out, kDing, {0.01, 0.22, 1980, 0.25}, false);
  Normalise(out, 0.55f);
  return out;
}

Signal PlayerHit() {
  Signal out = Silence(0.3);
  AddNoise(out, {0, 0.25, 0.9, 0.002, 22, 700, 40, 23});
  AddNote(out, kThump, {0, 0.3, 120, 0.8, 55}, false);
  Normalise(out, 0.65f);
  return out;
}

Signal Reload() {
  Signal out = Silence(0.62);
  AddNote(out, kClack, {0.0, 0.05, 1800, 0.6}, false);
  // Runs from 0.08 to 0.38 s, clear of the first clack and of the closing pair at 0.45 s.
  AddNoise(out, {0.08, 0.3, 0.35, 0.02, 6, 3000, 600, 24});
  AddNote(out, kClack, {0.45, 0.06, 1500, 0.7}, false);
  AddNote(out, kClack, {0.47, 0.06, 900, 0.5}, false);
  Normalise(out, 0.5f);
  return out;
}

Signal EmptyClick() {
  Signal out = Silence(0.06);
  AddNote(out, kClack, {0, 0.05, 2600, 0.7}, false);
  AddNoise(out, {0, 0.02, 0.3, 0.0005, 150, 0, 1500, 25});
  Normalise(out, 0.45f);
  return out;
}

Signal Footstep() {
  Signal out = Silence(0.14);
  AddNoise(out, {0, 0.14, 1.0, 0.006, 35, 650, 50, 26});
  AddNote(out, kThump, {0, 0.08, 90, 0.5, 60}, false);
  Normalise(out, 0.3f);
  return out;
}

Signal KillConfirm() {
  Signal out = Silence(0.42);
  AddNote(out, kDing, {0.0, 0.2, 1568, 0.5}, false);
  AddNote(out, kDing, {0.0, 0.2, 2352, 0.2}, false);
  // Starts while the first chime still sounds, and ends at 0.41 s, just inside the buffer.
  AddNote(out, kDing, {0.11, 0.3, 2093, 0.55}, false);
  AddNote(out, kDing, {0.11, 0.3, 3136, 0.2}, false);
  Normalise(out, 0.55f);
  return out;
}

Signal LowHealth() {
  Signal out = Silence(0.6);
  AddNote(out, kThump, {0.0, 0.18, 70, 0.9, 45}, false);
  // The second beat is lower and softer, and ends at 0.42 s, leaving 0.18 s of silence.
  AddNote(out, kThump, {0.22, 0.2, 62, 0.7, 40}, false);
  Normalise(out, 0.6f);
  return out;
}

}  // namespace hf::sounds

// The browser's way of sound against a fake device: the device plays 128-frame
// quanta on its own clock from a buffer the frames write ahead into, while the
// frames come at 60 Hz, or stall. No real time and no sleeps.
#include "platform/audio/ahead_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/audio/audio_clip.h"

namespace hf {
namespace {

constexpr int kRate = 48000;
constexpr int kQuantum = 128;
constexpr double kFrame = 1.0 / 60, kLead = 0.4, kMargin = 0.03;

// One second of a rising ramp from 0.25 to 0.75, looped: never silent, and a skip or repeat of the
// playhead shows as a jump between neighbouring samples.
std::shared_ptr<AudioClip> Ramp() {
  std::vector<int16_t> samples(kRate);
  for (int i = 0; i < kRate; ++i)
    samples[static_cast<size_t>(i)] = static_cast<int16_t>((0.25 + 0.5 * i / kRate) * 32767);
  return AudioClip::FromPcm("Music", PcmClip{kRate, 1, std::move(samples)});
}

std::shared_ptr<AudioClip> Shot() {
  return AudioClip::FromPcm("Shot", PcmClip{kRate, 1, std::vector<int16_t>(kRate / 10, 8192)});
}

VoiceMix Voice(const std::shared_ptr<AudioClip>& clip, double position, uint64_t id, bool loop) {
  return {clip.get(), position, 1, loop, 0, id, clip};
}

// The worklet: frames written by absolute number, played one quantum at a time; a frame not written is silence.
struct FakeDevice {
  std::map<int64_t, float> left;
  int64_t played = 0;
  std::vector<float> heard;
  int underruns = 0;
  void Write(int64_t at, const float* stereo, int frames) {
    for (int i = 0; i < frames; ++i)
      if (at + i >= played) left[at + i] = stereo[2 * i];
  }
  void PlayQuantum() {
    for (int i = 0; i < kQuantum; ++i, ++played) {
      auto found = left.find(played);
      if (found == left.end()) ++underruns;
      heard.push_back(found == left.end() ? 0.0f : found->second);
      if (found != left.end()) left.erase(found);
    }
  }
};

// Plays `seconds`: the device's quanta when due, a frame when due (its voices from `voices(gameTime)`)
// unless stalled in [stallFrom, stallFrom + stallSeconds).
template <class Voices>
FakeDevice Play(double seconds, double stallFrom, double stallSeconds, Voices voices) {
  FakeDevice device;
  AheadMixer mixer(kRate, kLead, kMargin);
  auto write = [&](int64_t at, const float* stereo, int frames) { device.Write(at, stereo, frames); };
  double nextFrame = 0, gameTime = 0;
  for (double now = 0; now < seconds; now += 0.0005) {
    bool stalled = now >= stallFrom && now < stallFrom + stallSeconds;
    if (!stalled && now >= nextFrame) {
      mixer.Feed(voices(gameTime), device.played, write);
      gameTime += kFrame;
      nextFrame = std::max(nextFrame + kFrame, now);
    }
    while (static_cast<double>(device.played) / kRate <= now) device.PlayQuantum();
  }
  return device;
}

TEST(AheadMixer, AMainThreadStalledShorterThanTheLeadIsNeverHeard) {
  for (double stall : {0.2, 0.25, 0.33}) {
    auto music = Ramp();
    auto device =
        Play(3, 1.3, stall, [&](double t) { return std::vector<VoiceMix>{Voice(music, std::fmod(t, 1.0), 1, true)}; });
    size_t first = 0;
    while (first < device.heard.size() && device.heard[first] == 0) ++first;
    // The first stretch is written from the margin on.
    ASSERT_LE(first, static_cast<size_t>(kMargin * kRate) + kQuantum) << "stall " << stall;
    int jumps = 0;
    for (size_t i = first; i < device.heard.size(); ++i) {
      ASSERT_GT(device.heard[i], 0.2f) << "a gap at " << static_cast<double>(i) / kRate << " s, stall " << stall;
      if (i > first && std::abs(device.heard[i] - device.heard[i - 1]) > 1e-3f) ++jumps;
    }
    EXPECT_LE(jumps, 3) << "the playhead skipped or repeated, stall " << stall;
  }
}

// A device that played past all it was given falls silent, then goes on where the voices are by then.
TEST(AheadMixer, AStallLongerThanTheLeadIsSilenceThenTheMusicGoesOn) {
  auto music = Ramp();
  auto device =
      Play(3, 1.0, 0.6, [&](double t) { return std::vector<VoiceMix>{Voice(music, std::fmod(t, 1.0), 1, true)}; });
  EXPECT_GT(device.underruns, 0);
  EXPECT_GT(device.heard.back(), 0.2f);
}

// What the forecast got wrong is mixed again: an effect starts, and a stopped voice ends, within the
// margin and a frame, not after the whole lead.
TEST(AheadMixer, ChangedVoicesAreHeardWithinTheMarginNotTheLead) {
  auto music = Ramp();
  auto shot = Shot();
  const double change = 1.0;
  const double soonest = change + kMargin + kFrame + static_cast<double>(kQuantum) / kRate;
  struct Case {
    const char* what;
    bool startsShot;
  };
  for (const Case c : {Case{"a shot starts", true}, Case{"the music stops", false}}) {
    auto device = Play(2, 9, 0, [&](double t) {
      std::vector<VoiceMix> v;
      if (c.startsShot || t < change) v.push_back(Voice(music, std::fmod(t, 1.0), 1, true));
      if (c.startsShot && t >= change) v.push_back(Voice(shot, t - change, 2, false));
      return v;
    });
    // The shot adds 0.25 over the ramp's slope; the stop takes it to silence.
    size_t at = static_cast<size_t>(change * kRate);
    while (at + 1 < device.heard.size() &&
           (c.startsShot ? std::abs(device.heard[at + 1] - device.heard[at]) < 0.1f : device.heard[at] != 0))
      ++at;
    double heardAt = static_cast<double>(at) / kRate;
    EXPECT_GE(heardAt, change - 0.001) << c.what;
    EXPECT_LE(heardAt, soonest) << c.what;
  }
}

}  // namespace
}  // namespace hf

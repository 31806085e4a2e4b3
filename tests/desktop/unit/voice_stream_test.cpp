// The sound device's mixer against a fake device clock: the device pulls
// buffers at its own pace while the frames publish their voices at theirs,
// with no real time and no sleeps.
#include "platform/desktop/voice_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/audio/audio_clip.h"

namespace hf {
namespace {

constexpr int kRate = 44100;
constexpr int kPull = 512;  // frames the device asks for at a time
constexpr double kFrame = 1.0 / 60;

// One second of a rising ramp from 0.25 to 0.75, looped: never silent, and any skip or repeat of the
// playhead shows as a jump between neighbouring samples.
std::shared_ptr<AudioClip> Ramp() {
  std::vector<int16_t> samples(kRate);
  for (int i = 0; i < kRate; ++i)
    samples[static_cast<size_t>(i)] = static_cast<int16_t>((0.25 + 0.5 * i / kRate) * 32767);
  return AudioClip::FromPcm("Music", PcmClip{kRate, 1, std::move(samples)});
}

VoiceMix Voice(const std::shared_ptr<AudioClip>& clip, double position, uint64_t id, bool loop) {
  return {clip.get(), position, 1, loop, 0, id, clip};
}

// Plays `seconds` of real time: the device pulls whenever its buffer is due, the game runs a frame (and
// publishes its voices) whenever one is due, except while it is stalled. Returns the left channel.
template <class Publish>
std::vector<float> Play(VoiceStream& stream, double seconds, double stallFrom, double stallSeconds, Publish publish) {
  std::vector<float> left, buffer(2 * kPull);
  double gameTime = 0;
  long pulled = 0;
  int frames = 0;
  for (double now = 0; now < seconds; now += 0.001) {
    bool stalled = now >= stallFrom && now < stallFrom + stallSeconds;
    // After a stall the loop catches up a few frames and drops the rest, as the window's pacer does.
    if (!stalled) {
      for (int caught = 0; caught < 4 && frames * kFrame <= now; ++caught, ++frames) {
        publish(stream, gameTime);
        gameTime += kFrame;
      }
      if (frames * kFrame <= now) frames = static_cast<int>(std::ceil(now / kFrame));
    }
    while (static_cast<double>(pulled) / kRate <= now) {
      stream.Pull(buffer.data(), kPull);
      for (int i = 0; i < kPull; ++i) left.push_back(buffer[static_cast<size_t>(2 * i)]);
      pulled += kPull;
    }
  }
  return left;
}

TEST(VoiceStream, AStalledFrameIsNeverHeard) {
  auto music = Ramp();
  VoiceStream stream(kRate);
  auto out = Play(stream, 3, 1.3, 0.2, [&](VoiceStream& s, double gameTime) {
    s.Render({Voice(music, std::fmod(gameTime, 1.0), 1, true)}, kFrame);
  });
  // The first pull may come before the first frame; from the first sound on, nothing is silent...
  size_t first = 0;
  while (first < out.size() && out[first] == 0) ++first;
  ASSERT_LT(first, static_cast<size_t>(kPull) + 1);
  int jumps = 0;
  for (size_t i = first; i < out.size(); ++i) {
    ASSERT_GT(out[i], 0.2f) << "a gap at " << static_cast<double>(i) / kRate << " s";
    // ...and the ramp only ever rises a sample's step, but where it loops (once a second).
    if (i > first && std::abs(out[i] - out[i - 1]) > 1e-3f) ++jumps;
  }
  EXPECT_LE(jumps, 3) << "the playhead skipped or repeated";
}

TEST(VoiceStream, VoicesStartWhereTheFrameHasThemAndStopWhenItDropsThem) {
  auto music = Ramp();
  VoiceStream stream(kRate);
  std::vector<float> buffer(2 * kPull);
  stream.Render({Voice(music, 0.5, 1, false)}, kFrame);
  stream.Pull(buffer.data(), kPull);
  EXPECT_NEAR(buffer[0], 0.5f, 0.01f) << "a new voice starts at its frame's place";
  stream.Render({}, kFrame);
  stream.Pull(buffer.data(), kPull);
  EXPECT_EQ(buffer[0], 0) << "a voice the frame no longer has has stopped";
  EXPECT_EQ(buffer[2 * kPull - 2], 0);
}

// The frames' clock may run behind the device's: a one-shot that has played out on the device is not
// started again because a frame still has it near its end.
TEST(VoiceStream, AOneShotThatPlayedOutIsNotStartedAgain) {
  auto shot = AudioClip::FromPcm("Shot", PcmClip{kRate, 1, std::vector<int16_t>(kPull, 16384)});
  VoiceStream stream(kRate);
  std::vector<float> buffer(2 * kPull);
  stream.Render({Voice(shot, 0, 7, false)}, kFrame);
  stream.Pull(buffer.data(), kPull);
  EXPECT_NEAR(buffer[0], 0.5f, 0.01f);
  stream.Render({Voice(shot, 0.005, 7, false)}, kFrame);
  stream.Pull(buffer.data(), kPull);
  EXPECT_EQ(buffer[0], 0);
  // The same clip started again is a new voice and is heard.
  stream.Render({Voice(shot, 0.006, 7, false), Voice(shot, 0, 8, false)}, kFrame);
  stream.Pull(buffer.data(), kPull);
  EXPECT_NEAR(buffer[0], 0.5f, 0.01f);
}

// The device's thread pulls while the main thread publishes (for ThreadSanitizer's eyes too).
TEST(VoiceStream, TheDeviceThreadAndTheFramesShareNothingUnguarded) {
  auto music = Ramp();
  VoiceStream stream(kRate);
  std::atomic<bool> done{false};
  std::atomic<long> silent{0};
  std::atomic<bool> heard{false};
  stream.Render({Voice(music, 0, 1, true)}, kFrame);
  std::thread device([&] {
    std::vector<float> buffer(2 * kPull);
    // The device only tries the lock, so its first pulls may come before it has taken any voices while the
    // frames keep the lock busy; from the first sound on, nothing may be silent.
    for (int i = 0; i < 500 || !done; ++i) {
      stream.Pull(buffer.data(), kPull);
      if (buffer[0] != 0)
        heard = true;
      else if (heard)
        ++silent;
    }
  });
  for (int frame = 0; frame < 2000; ++frame) {
    auto clip = frame % 100 < 50 ? music : Ramp();  // clips let go while the device may hold them
    stream.Render({Voice(music, 0, 1, true), Voice(clip, 0, 2 + static_cast<uint64_t>(frame / 50), true)}, kFrame);
  }
  done = true;
  device.join();
  EXPECT_TRUE(heard);
  EXPECT_EQ(silent, 0);
}

}  // namespace
}  // namespace hf

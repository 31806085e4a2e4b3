// The game's own music on the sound device's path while the frame stalls: a
// headless game plays the main menu and hands its voices to the stream SDL's
// callback mixes from; a fake device pulls on its own thread, paced by a
// counter the test moves on (a frame's worth of sound per frame, no real
// time). Then the frames stop for 200 ms of the device's sound. What the
// device made must be what it makes when nothing stalls: no gap, no skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "app/game_session.h"
#include "platform/audio/audio_system.h"
#include "platform/desktop/voice_stream.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

constexpr int kRate = 44100;
constexpr int kPull = 441;  // 10 ms a pull, so a frame's sound and the stall are whole pulls
constexpr int kFramesBefore = 60, kFramesAfter = 30;
constexpr long kStallPulls = 20;  // 200 ms

// The audio system's output, handed on to the stream the device pulls from.
class ToStream : public AudioOutput {
 public:
  explicit ToStream(VoiceStream& stream) : stream_(stream) {}
  void Render(const std::vector<VoiceMix>& voices, double seconds) override { stream_.Render(voices, seconds); }

 private:
  VoiceStream& stream_;
};

// A device on its own thread: it pulls while it is behind the pulls allowed, and the main thread waits
// for it to catch up.
class FakeDevice {
 public:
  explicit FakeDevice(VoiceStream& stream) : stream_(stream), thread_([this] { Pulls(); }) {}
  ~FakeDevice() {
    allowed_ = -1;
    allowed_.notify_all();
    thread_.join();
  }
  // Lets the device make `pulls` more and waits until it has.
  void Play(long pulls) {
    long target = allowed_ += pulls;
    allowed_.notify_all();
    for (long now = pulled_; now < target; now = pulled_) pulled_.wait(now);
  }
  const std::vector<float>& Left() const { return left_; }  // once Play has returned

 private:
  void Pulls() {
    std::vector<float> buffer(2 * kPull);
    for (;;) {
      long allowed = allowed_;
      if (allowed < 0) return;
      if (pulled_ >= allowed) {
        allowed_.wait(allowed);
        continue;
      }
      stream_.Pull(buffer.data(), kPull);
      for (int i = 0; i < kPull; ++i) left_.push_back(buffer[static_cast<size_t>(2 * i)]);
      ++pulled_;
      pulled_.notify_all();
    }
  }

  VoiceStream& stream_;
  std::vector<float> left_;
  std::atomic<long> allowed_{0}, pulled_{0};
  std::thread thread_;
};

// The main menu's music as the device hears it: frames of 1/60 s, each followed by the device's share of
// sound, with the frames stopped for `stallPulls` pulls after the first `kFramesBefore`.
std::vector<float> MenuMusic(long stallPulls) {
  SessionOptions options;
  options.dataDir = FreshDir("music-stall");
  options.assetDir = AssetDir();
  GameSession session(options);
  VoiceStream stream(kRate);
  session.engine().Get<AudioSystem>().SetOutput(std::make_unique<ToStream>(stream));
  session.StartFirstScene();
  auto left = [&] {
    FakeDevice device(stream);
    long framesPlayed = 0, pullsMade = 0;
    auto frames = [&](int count) {
      for (int i = 0; i < count; ++i) {
        session.RunFrame();
        ++framesPlayed;
        // 100 pulls a second against 60 frames: the device keeps level with the frames' clock.
        long due = framesPlayed * 100 / 60;
        device.Play(due - pullsMade);
        pullsMade = due;
      }
    };
    frames(kFramesBefore);
    device.Play(stallPulls);  // the main thread stalls; the device goes on
    frames(kFramesAfter);
    return device.Left();
  }();
  session.engine().Get<AudioSystem>().SetOutput(nullptr);  // before the stream goes
  session.Shutdown();
  return left;
}

TEST(MusicStall, AFrameStalledFor200msIsNotHeard) {
  auto stalled = MenuMusic(kStallPulls);
  // The same sound with no stall: the frames go on through the 200 ms.
  auto steady = MenuMusic(0);
  size_t from = static_cast<size_t>(kFramesBefore * 100 / 60) * kPull;  // where the stall began
  size_t stall = static_cast<size_t>(kStallPulls) * kPull;
  ASSERT_GE(stalled.size(), from + stall + kPull);
  ASSERT_GE(steady.size(), from + stall + kPull);
  // The music sounds all through the span compared (so matching it leaves no room for a gap).
  for (size_t at = from; at + kPull <= from + stall; at += kPull) {
    float loudest = 0;
    for (size_t i = at; i < at + kPull; ++i) loudest = std::max(loudest, std::abs(steady[i]));
    ASSERT_GT(loudest, 1e-3f) << "no music in the steady run at " << static_cast<double>(at) / kRate << " s";
  }
  // Through the stall the device made the very samples it makes when the frames go on.
  for (size_t i = from; i < from + stall; ++i)
    ASSERT_EQ(stalled[i], steady[i]) << "the stall is heard " << static_cast<double>(i - from) / kRate << " s into it";
  // After it the frames publish a clock the device has run ahead of: the music goes on from the device's
  // place, neither back to the frames' nor silent.
  for (size_t i = from + stall; i < std::min(stalled.size(), steady.size()); ++i)
    ASSERT_EQ(stalled[i], steady[i]) << "the music jumped " << static_cast<double>(i - from - stall) / kRate
                                     << " s after the stall";
}

}  // namespace
}  // namespace hf::test

/*
 * Mixes voices into a small stereo buffer and compares it with samples worked out by hand.
 * MixVoices takes the voices, a frame count and the device rate, and leaves two floats per frame,
 * left then right. The table tries one voice at a time; the tests after it cover voices adding up,
 * pan and an empty list.
 */
#include "platform/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"

namespace hf {
namespace {

constexpr int kRate = 8;  // a tiny device rate keeps the expected samples readable

std::shared_ptr<AudioClip> Clip(int rate, int channels, std::vector<int16_t> samples) {
  return AudioClip::FromPcm("test", PcmClip{rate, channels, std::move(samples)});
}

constexpr int16_t kHalf = 16384;  // 0.5 full scale

struct MixCase {
  const char* what;
  std::shared_ptr<AudioClip> clip;
  // In seconds, not samples: 2.0 / kRate is 0.25 s, which is frame 2 of a clip at rate 8.
  double position;
  float gain;
  bool loop;
  int frames;
  std::vector<float> expected;  // stereo, interleaved
};

class VoiceMixerTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(VoiceMixerTest, MixesTheVoice) {
  auto c = GetParam();
  std::vector<float> out;
  MixVoices({VoiceMix{c.clip.get(), c.position, c.gain, c.loop}}, c.frames, kRate, out);
  // Stops here on a wrong length, since the loop below indexes both vectors by the size of out.
  ASSERT_EQ(out.size(), c.expected.size()) << c.what;
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-3f) << c.what << " sample " << i;
}

// The stretched clip runs at 4 Hz on an 8 Hz device, so each output frame moves half a sample:
// 0.5, then 0.25 halfway between 0.5 and 0, then 0. The empty clip is set to loop on purpose, as
// wrapping a position by a length of zero must not happen.
INSTANTIATE_TEST_SUITE_P(
    Voices, VoiceMixerTest,
    ::testing::Values(
        MixCase{"mono goes to both sides, scaled by the gain",
                Clip(kRate, 1, {kHalf, kHalf}),
                0,
                0.5f,
                false,
                2,
                {0.25f, 0.25f, 0.25f, 0.25f}},
        MixCase{"stereo keeps its sides", Clip(kRate, 2, {kHalf, 0, 0, kHalf}), 0, 1, false, 2, {0.5f, 0, 0, 0.5f}},
        MixCase{"a clip that ends mid-frame is silent after",
                Clip(kRate, 1, {kHalf}),
                0,
                1,
                false,
                3,
                {0.5f, 0.5f, 0, 0, 0, 0}},
        MixCase{"a loop starts over", Clip(kRate, 1, {kHalf, 0}), 0, 1, true, 4, {0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0}},
        MixCase{"the position skips into the clip",
                Clip(kRate, 1, {kHalf, 0, kHalf, kHalf}),
                2.0 / kRate,
                1,
                false,
                2,
                {0.5f, 0.5f, 0.5f, 0.5f}},
        MixCase{"a slower clip is stretched",
                Clip(kRate / 2, 1, {kHalf, 0}),
                0,
                1,
                false,
                3,
                {0.5f, 0.5f, 0.25f, 0.25f, 0, 0}},
        MixCase{"a finished clip adds nothing", Clip(kRate, 1, {kHalf}), 1.0, 1, false, 1, {0, 0}},
        MixCase{"an empty clip adds nothing", Clip(kRate, 1, {}), 0, 1, true, 1, {0, 0}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(VoiceMixer, LoudVoicesTogetherAreClippedNotWrapped) {
  auto loud = Clip(kRate, 1, {32767});
  std::vector<float> out;
  // Each voice is almost 1.0, so the sum is near 2 and has to be held at exactly 1, which is why
  // the comparison needs no tolerance.
  MixVoices({{loud.get(), 0, 1, true}, {loud.get(), 0, 1, true}}, 1, kRate, out);
  EXPECT_EQ(out, (std::vector<float>{1, 1}));
}

TEST(VoiceMixer, PanMovesAMonoVoiceBetweenTheSides) {
  auto clip = Clip(kRate, 1, {kHalf});
  struct Case {
    float pan, left, right;
  };
  // Pan only lowers the side it moves away from, in a straight line: at 0.5 the left falls to 0.5
  // * (1 - 0.5) = 0.25 and the right stays at 0.5.
  for (Case c : {Case{0, 0.5f, 0.5f}, Case{-1, 0.5f, 0}, Case{1, 0, 0.5f}, Case{0.5f, 0.25f, 0.5f}}) {
    std::vector<float> out;
    MixVoices({{clip.get(), 0, 1, false, c.pan}}, 1, kRate, out);
    EXPECT_NEAR(out[0], c.left, 1e-3f) << "pan " << c.pan;
    EXPECT_NEAR(out[1], c.right, 1e-3f) << "pan " << c.pan;
  }
}

TEST(VoiceMixer, NoVoicesIsSilence) {
  // Starts with stale values and the wrong size: two frames need four floats, so the mixer must
  // both resize and clear what it is given.
  std::vector<float> out{9, 9};
  MixVoices({}, 2, kRate, out);
  EXPECT_EQ(out, (std::vector<float>(4, 0)));
}

}  // namespace
}  // namespace hf

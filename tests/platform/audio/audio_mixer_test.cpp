/*
 * Follows a sound's loudness from mixer level to audio output. A level in decibels becomes a
 * linear gain, which is multiplied by the source's volume if the source is routed into the group,
 * and the output receives the result for each voice every frame. The last test covers the overlay
 * pause, which withholds voices from the output without ending them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio_test_support.h"
#include "platform/audio/decibels.h"

namespace hf::test {
namespace {

struct GainCase {
  float dB;
  float gain;
};

class DecibelGainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(DecibelGainTest, MixerLevelBecomesLinearGain) {
  EXPECT_NEAR(DecibelsToGain(GetParam().dB), GetParam().gain, 1e-4);
}

// Gain is 10^(dB/20), so -20 gives 0.1. It is capped at 10 from 20 dB up and is exactly 0 from -80
// down; NaN also counts as silence.
INSTANTIATE_TEST_SUITE_P(Levels, DecibelGainTest,
                         ::testing::Values(GainCase{0, 1}, GainCase{-6.0206f, 0.5f}, GainCase{-20, 0.1f},
                                           GainCase{-79, 0.000112f}, GainCase{-80, 0}, GainCase{-200, 0},
                                           GainCase{20, 10}, GainCase{60, 10},
                                           GainCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                           GainCase{-std::numeric_limits<float>::infinity(), 0}));

using AudioMixerTest = AudioFixture;

TEST_F(AudioMixerTest, ParameterNeverSetReadsZeroDecibels) { EXPECT_EQ(audio().GetMixerFloat("gameSound"), 0); }

TEST_F(AudioMixerTest, ParameterAttenuatesOnlySourcesRoutedIntoItsGroup) {
  auto& routed = MakeSource("Routed");
  auto& direct = MakeSource("Direct");
  routed.outputAudioMixerGroup = GameSound();
  routed.volume = direct.volume = 0.5f;
  // -80 is the silent end of the scale, so the routed source drops to 0 while the direct one keeps
  // its volume.
  audio().SetMixerFloat("gameSound", -80);
  EXPECT_EQ(audio().GetMixerFloat("gameSound"), -80);
  EXPECT_EQ(audio().GainOf(routed), 0);
  EXPECT_EQ(audio().GainOf(direct), 0.5f);
  audio().SetMixerFloat("gameSound", 0);
  EXPECT_EQ(audio().GainOf(routed), 0.5f);
}

TEST_F(AudioMixerTest, SourceVolumeOutsideZeroToOneCountsAsTheNearestEnd) {
  // Volume is a plain field that accepts any number; the limit is applied when the gain is worked
  // out.
  auto& source = MakeSource();
  source.volume = 3;
  EXPECT_EQ(audio().GainOf(source), 1);
  source.volume = -1;
  EXPECT_EQ(audio().GainOf(source), 0);
}

TEST_F(AudioMixerTest, TheOutputGetsEachVoiceWithItsFinalGainEveryFrame) {
  std::vector<std::vector<VoiceMix>> frames;
  audio().SetOutput(std::make_unique<RecordingOutput>(frames));
  auto& source = MakeSource();
  source.outputAudioMixerGroup = GameSound();
  source.volume = 0.4f;
  audio().SetMixerFloat("gameSound", -20);
  source.PlayOneShot(TestClip("ButtonClick", 1));
  Frames(2);
  ASSERT_EQ(frames.size(), 2u);
  ASSERT_EQ(frames[1].size(), 1u);
  // Volume 0.4 times the gain of -20 dB, 0.1, gives 0.04.
  EXPECT_NEAR(frames[1][0].gain, 0.04f, 1e-6);
  // The second frame reports 1/60 s, so the output gets a voice's position before that frame
  // advances it.
  EXPECT_NEAR(frames[1][0].position, 1.0 / 60, 1e-6);
  EXPECT_EQ(frames[1][0].clip->name, "ButtonClick");
}

TEST_F(AudioMixerTest, AnOverlayPauseSilencesAndHoldsEveryVoiceUntilLifted) {
  std::vector<std::vector<VoiceMix>> frames;
  audio().SetOutput(std::make_unique<RecordingOutput>(frames));
  auto& source = MakeSource();
  source.clip = TestClip("Music", 1);
  source.loop = true;
  source.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.5));
  audio().SetPausedForOverlay(true);
  EXPECT_TRUE(audio().PausedForOverlay());
  // Two seconds, four times the one-shot's length: it can still be counted below only if its
  // position was held.
  Frames(120);
  EXPECT_TRUE(frames.back().empty());
  EXPECT_EQ(audio().PlayingCount(), 2);
  audio().SetPausedForOverlay(false);
  Frames(1);
  ASSERT_EQ(frames.back().size(), 2u);
  // Index 1 is the one-shot, started after the loop, and it resumes from its very beginning.
  EXPECT_EQ(frames.back()[1].position, 0);
}

}  // namespace
}  // namespace hf::test

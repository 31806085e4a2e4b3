/*
 * Checks how sounds and mixer groups are found by name in the engine's assets. A clip name is
 * vetted before a file is looked for, so a refused name and a missing file both give null but log
 * different messages.
 */
#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace hf::test {
namespace {

using AudioAssetsTest = EngineFixture;

TEST_F(AudioAssetsTest, TheShippedEffectsLoadByName) {
  for (const char* name : {"ButtonClick", "Success", "Failure", "BackgroundLoop"}) {
    auto clip = engine().assets().Find<AudioClip>(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
    // The lower bound catches a file that loads but holds practically no sound.
    EXPECT_GT(clip->lengthSeconds, 0.02f) << name;
  }
}

TEST_F(AudioAssetsTest, TheGameSoundGroupIsBuiltIn) {
  auto group = engine().assets().Find<AudioMixerGroup>("GameSound");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->mixerParameter, "gameSound");
}

TEST_F(AudioAssetsTest, ClipNamesThatCouldLeaveTheSoundsFolderAreRefused) {
  // Covers path steps, separators, dots, spaces, a leading dash and the empty name.
  for (const char* name : {"../scenes/Loading", "/etc/passwd", "a/b", "", "-x", "Button Click", "a.b"}) {
    EXPECT_EQ(engine().assets().Find<AudioClip>(name), nullptr) << name;
    EXPECT_FALSE(IsClipName(name)) << name;
  }
  EXPECT_TRUE(engine().log().AnyContains("AudioClip name refused"));
}

TEST_F(AudioAssetsTest, AMissingSoundFileIsLoggedAndLeavesNoClip) {
  EXPECT_EQ(engine().assets().Find<AudioClip>("NoSuchSound"), nullptr);
  EXPECT_TRUE(engine().log().AnyContains("AudioClip NoSuchSound not loaded"));
}

TEST_F(AudioAssetsTest, AClipLengthComesFromItsSamples) {
  // 8000 * 2 * 3 / 2 = 24000 samples over two channels are 12000 per channel, which at 8000 Hz
  // last 1.5 seconds.
  PcmClip stereo{8000, 2, std::vector<int16_t>(8000 * 2 * 3 / 2, 0)};
  EXPECT_FLOAT_EQ(AudioClip::FromPcm("x", stereo)->lengthSeconds, 1.5f);
  // A zero rate and channel count must give length 0, not a division by zero.
  EXPECT_EQ(AudioClip::FromPcm("y", PcmClip{0, 0, {}})->lengthSeconds, 0);
}

}  // namespace
}  // namespace hf::test

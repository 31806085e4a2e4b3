// A sound's samples are read when it is to be heard, not when it loads: the
// headless game never reads them, a window or page does at the first play (or
// when its output opens while music already plays), and a file that cannot be
// read then leaves the clip silent, said once in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "audio_test_support.h"
#include "platform/audio/audio_clip.h"

namespace hf::test {
namespace {

class AudioSamplesTest : public AudioFixture {
 protected:
  std::shared_ptr<AudioClip> Shipped(const std::string& name) {
    auto clip = engine().assets().Find<AudioClip>(name);
    EXPECT_NE(clip, nullptr) << name;
    return clip;
  }
  void Listen() { audio().SetOutput(std::make_unique<RecordingOutput>(frames_)); }
  std::vector<std::vector<VoiceMix>> frames_;
};

TEST_F(AudioSamplesTest, HeadlessKnowsEachLengthButReadsNoSamples) {
  auto click = Shipped("ButtonClick");
  ASSERT_TRUE(click);
  EXPECT_GT(click->lengthSeconds, 0.02f);
  auto& source = MakeSource();
  source.PlayOneShot(click);
  Frames(1);
  EXPECT_TRUE(click->pcm.samples.empty());
  EXPECT_EQ(audio().Played(), (std::vector<std::string>{"ButtonClick"}));
  // It still ends when its length has played out.
  Frames(static_cast<int>(click->lengthSeconds * 60) + 2);
  EXPECT_EQ(audio().PlayingCount(), 0);
}

TEST_F(AudioSamplesTest, AnOutputReadsAClipAtItsFirstPlayAndMatchesTheFile) {
  Listen();
  auto success = Shipped("Success");
  ASSERT_TRUE(success);
  EXPECT_TRUE(success->pcm.samples.empty()) << "loaded, not yet played";
  MakeSource().PlayOneShot(success);
  auto whole = ReadWav(AssetDir() / "sounds/Success.wav", nullptr);
  ASSERT_TRUE(whole);
  EXPECT_EQ(success->pcm.samples, whole->samples);
  EXPECT_EQ(success->pcm.sampleRate, whole->sampleRate);
  EXPECT_NEAR(success->lengthSeconds,
              static_cast<double>(whole->samples.size()) / (whole->sampleRate * whole->channels), 1e-4);
}

TEST_F(AudioSamplesTest, MusicPlayingBeforeTheOutputOpensIsReadWhenItDoes) {
  auto music = Shipped("BackgroundLoop");
  ASSERT_TRUE(music);
  auto& source = MakeSource();
  source.clip = music;
  source.loop = true;
  source.Play();
  Frames(3);
  EXPECT_TRUE(music->pcm.samples.empty());
  Listen();  // the page's first touch
  EXPECT_FALSE(music->pcm.samples.empty());
}

TEST_F(AudioSamplesTest, AFileGoneBeforeItsFirstPlayLeavesTheClipSilent) {
  auto dir = FreshDir("audio_samples_gone");
  auto file = dir / "Gone.wav";
  std::filesystem::copy_file(AssetDir() / "sounds/ButtonClick.wav", file);
  auto info = ReadWavInfo(file, nullptr);
  ASSERT_TRUE(info);
  auto clip = AudioClip::FromFile("Gone", *info, file);
  std::filesystem::remove(file);
  Listen();
  auto& source = MakeSource();
  source.PlayOneShot(clip);
  source.PlayOneShot(clip);
  Frames(1);
  EXPECT_TRUE(clip->pcm.samples.empty());
  const auto& lines = engine().log().Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("AudioClip Gone not heard") != std::string::npos; }),
            1)
      << "said once, not at every play";
  EXPECT_EQ(audio().PlayingCount(), 2) << "its voices still run their length";
}

}  // namespace
}  // namespace hf::test

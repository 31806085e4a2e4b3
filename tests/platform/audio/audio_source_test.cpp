/*
 * Checks how Play and PlayOneShot turn into voices in the audio system, and when those voices end.
 * The tests put sources on fresh objects, start short silent clips, move time on with Frames and
 * then read back the voices sounding now, the list of effects started so far, or both. Sixty
 * frames make one second, so the clip lengths are chosen against the frame counts.
 */
#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace hf::test {
namespace {

using AudioSourceTest = AudioFixture;
using Names = std::vector<std::string>;

TEST_F(AudioSourceTest, TwoOneShotsInQuickSuccessionBothSound) {
  auto& source = MakeSource();
  source.PlayOneShot(TestClip("ButtonClick", 0.5));
  Frames(1);
  source.PlayOneShot(TestClip("Success", 0.5));
  EXPECT_EQ(source.VoiceCount(), 2);
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"ButtonClick", "Success"}));
  Frames(1);
  EXPECT_EQ(audio().PlayingCount(), 2);
}

TEST_F(AudioSourceTest, OneShotLeavesTheSourcesOwnClipAndVoiceAlone) {
  auto& source = MakeSource();
  auto music = TestClip("Music", 2);
  source.clip = music;
  source.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.5));
  EXPECT_EQ(source.clip, music);
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"Music", "ButtonClick"}));
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipButKeepsOneShots) {
  auto& source = MakeSource();
  source.clip = TestClip("Music", 2);
  source.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.5));
  source.Play();
  // The order proves the restart: the own clip's new voice joins at the end, behind the one-shot.
  // Had the second Play done nothing, the list would still read Music, ButtonClick.
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"ButtonClick", "Music"}));
}

TEST_F(AudioSourceTest, StopSilencesEverythingTheSourcePlays) {
  auto& source = MakeSource();
  auto& other = MakeSource("Other");
  source.clip = TestClip("Music", 2);
  source.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.5));
  other.PlayOneShot(TestClip("Success", 0.5));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"Success"}));
}

// A long session plays effects without end: the list keeps the newest, in order, and stays bounded.
TEST_F(AudioSourceTest, ThePlayedListKeepsTheNewestEffectsOnly) {
  auto& source = MakeSource();
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (int i = 0; i < 7; ++i) clips.push_back(TestClip("Effect" + std::to_string(i), 0.01));
  // More than twice the upper bound checked below, so old entries must have been dropped by the
  // end.
  const size_t total = 5 * AudioSystem::kPlayedKept + 3;
  for (size_t i = 0; i < total; ++i) source.PlayOneShot(clips[i % clips.size()]);
  const auto& played = audio().Played();
  EXPECT_GE(played.size(), AudioSystem::kPlayedKept);
  EXPECT_LE(played.size(), 2 * AudioSystem::kPlayedKept);
  for (size_t i = 0; i < played.size(); ++i) {
    // Entry i should be play number n of the whole run. With 100 plays and 40 entries left, entry
    // 0 is play 60, and 60 % 7 makes it Effect4. Seven names in turn make a single lost or swapped
    // entry show up as a wrong name.
    size_t n = total - played.size() + i;
    ASSERT_EQ(played[i], "Effect" + std::to_string(n % clips.size())) << i;
  }
}

TEST_F(AudioSourceTest, AnEffectEndsWhenItsClipHasPlayedOut) {
  auto& source = MakeSource();
  source.PlayOneShot(TestClip("Success", 0.5));
  // A clip of 0.5 s lasts 30 frames: it must still sound after 20 and be over after 31. The spare
  // frame keeps the check off the exact boundary.
  Frames(20);
  EXPECT_TRUE(source.IsPlaying());
  Frames(11);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio().PlayingCount(), 0);
}

TEST_F(AudioSourceTest, ALoopNeverEnds) {
  auto& source = MakeSource();
  source.clip = TestClip("Music", 0.5);
  source.loop = true;
  source.Play();
  Frames(200);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GameTimeStoppedDoesNotStopSound) {
  auto& source = MakeSource();
  source.PlayOneShot(TestClip("Success", 0.5));
  engine().clock().SetTimeScale(0);
  // The same 31 frames as for a running game, so a voice's age has to come from time that the
  // scale does not touch.
  Frames(31);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectComesAlive) {
  auto clip = TestClip("Music", 1);
  // The scene refers to its clip by name, so the clip has to be among the assets before the scene
  // is built.
  engine().assets().Add(AudioClip::kTypeName, "Music", clip);
  Scene(R"({"objects": [{"name": "Speaker", "components": [
      {"type": "AudioSource", "fields": {"clip": "Music", "loop": true, "playOnAwake": true}}]}]})");
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"Music"}));
}

TEST_F(AudioSourceTest, AnInactiveSourcePlaysNothing) {
  auto& source = MakeSource();
  source.gameObject().SetActive(false);
  source.clip = TestClip("Music", 1);
  source.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.5));
  EXPECT_EQ(audio().PlayingCount(), 0);
  EXPECT_TRUE(audio().Played().empty());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheSourceEndsItsVoices) {
  auto& a = MakeSource("A");
  auto& b = MakeSource("B");
  a.PlayOneShot(TestClip("ButtonClick", 1));
  b.PlayOneShot(TestClip("Success", 1));
  a.gameObject().SetActive(false);
  world().Destroy(&b.gameObject());
  // Checked before a frame has run: the voices must end with the calls themselves, not at the next
  // update. The check after the frame shows that they stay ended.
  EXPECT_EQ(audio().PlayingCount(), 0);
  Frames(1);
  EXPECT_EQ(audio().PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayedListsEffectsInOrderButNotMusic) {
  auto& source = MakeSource();
  auto& music = MakeSource("Music");
  music.clip = TestClip("BackgroundLoop", 1);
  music.loop = true;
  music.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.1));
  source.PlayOneShot(TestClip("Failure", 0.1));
  // This effect goes through Play just as the music does, but on a source not set to loop, and it
  // is listed. Play alone therefore does not keep a sound off the list.
  source.clip = TestClip("Gunshot", 0.1);
  source.Play();
  source.PlayOneShot(TestClip("ButtonClick", 0.1));
  EXPECT_EQ(audio().Played(), (Names{"ButtonClick", "Failure", "Gunshot", "ButtonClick"}));
}

TEST_F(AudioSourceTest, PlayingWithoutAClipDoesNothing) {
  auto& source = MakeSource();
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_EQ(audio().PlayingCount(), 0);
  EXPECT_TRUE(audio().Played().empty());
}

TEST_F(AudioSourceTest, PlayedStartsEmptyAfterARestart) {
  MakeSource().PlayOneShot(TestClip("ButtonClick", 0.1));
  Restart();
  EXPECT_TRUE(audio().Played().empty());
}

}  // namespace
}  // namespace hf::test

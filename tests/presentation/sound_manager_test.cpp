/*
 * Checks the sound manager's volume level, effects and single instance on a test scene with silent
 * clips. StartSound loads the manager and runs a frame, in which the level goes from the store to
 * the mixer, so a stored level has to be set before that call. The store keeps a current value and
 * a saved one, and the tests tell them apart by restarting with and without a save. The last test
 * plays the shipped clips instead.
 */
#include <gtest/gtest.h>

#include "platform/store/pref_store.h"
#include "sound_test_scene.h"

namespace hf::test {
namespace {

using Names = std::vector<std::string>;

class SoundManagerTest : public SoundSceneFixture {
 protected:
  // The source on the manager's own object plays the effects; the music has its own,
  // BackgroundLoop.
  AudioSource& EffectSource(SoundManager& sound) { return *sound.gameObject().GetComponent<AudioSource>(); }
};

TEST_F(SoundManagerTest, FirstRunAppliesSoundOnAndStoresItWithoutASave) {
  StartSound();
  EXPECT_EQ(GameSoundDb(), 0);
  ASSERT_TRUE(engine().store().HasKey("SoundVolume"));
  // The fallback of 99 tells a stored 0 from a missing key.
  EXPECT_EQ(engine().store().GetFloat("SoundVolume", 99), 0);
  EXPECT_FALSE(engine().store().GetSaved("SoundVolume"));
}

TEST_F(SoundManagerTest, AStoredOffLevelSilencesMusicAndEffectsFromTheFirstFrame) {
  engine().store().SetFloat("SoundVolume", -80);
  auto& sound = StartSound();
  EXPECT_EQ(GameSoundDb(), -80);
  ASSERT_TRUE(sound.BackgroundLoop);
  EXPECT_TRUE(sound.BackgroundLoop->IsPlaying());
  // By the usual formula -80 dB is a gain of 0.0001, but the level must give exactly 0. The music
  // still counts as playing, only unheard.
  EXPECT_EQ(audio().GainOf(*sound.BackgroundLoop.get()), 0);
  EXPECT_EQ(audio().GainOf(EffectSource(sound)), 0);
}

TEST_F(SoundManagerTest, SetSoundVolumeWritesTheMixerAndTheStoreButDoesNotSave) {
  auto& sound = StartSound();
  // Saves the initial 0 first, so that there is a saved value to compare with after the change to
  // -80.
  engine().store().Save();
  sound.SetSoundVolume(-80);
  EXPECT_EQ(GameSoundDb(), -80);
  EXPECT_EQ(engine().store().GetFloat("SoundVolume"), -80);
  EXPECT_EQ(engine().store().GetSaved("SoundVolume")->f, 0);
}

TEST_F(SoundManagerTest, TheLevelSurvivesAnOrderlyRestartButNotACrashBeforeASave) {
  StartSound().SetSoundVolume(-80);
  RestartGame();
  StartSound();
  EXPECT_EQ(GameSoundDb(), -80);

  // This 0 is only in the store's current values when the crash comes, so the next run starts from
  // the -80 saved by the orderly restart.
  SoundManager::Instance()->SetSoundVolume(0);
  CrashGame();
  StartSound();
  EXPECT_EQ(GameSoundDb(), -80);
}

TEST_F(SoundManagerTest, EffectsInQuickSuccessionOverlapOnTheManagersSource) {
  auto& sound = StartSound();
  sound.PlayButtonClickSound();
  Frames(1);
  sound.PlaySuccess();
  Frames(1);
  // The clips last 0.5 s and 1 s, so both still sound after two frames. Played() lists the effects
  // alone, without the music.
  EXPECT_EQ(EffectSource(sound).VoiceCount(), 2);
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"BackgroundLoop", "ButtonClick", "Success"}));
  sound.PlayFailure();
  EXPECT_EQ(Played(), (Names{"ButtonClick", "Success", "Failure"}));
  // Effects play as extra voices and leave the source's own clip unset, which is why one does not
  // cut off another.
  EXPECT_EQ(EffectSource(sound).clip, nullptr);
}

TEST_F(SoundManagerTest, AnAbsentClipSilencesOnlyThatEffect) {
  auto& sound = StartSound();
  sound.Success = nullptr;
  sound.PlaySuccess();
  sound.PlayFailure();
  EXPECT_EQ(Played(), (Names{"Failure"}));
}

TEST_F(SoundManagerTest, InstanceFindsTheSceneManagerAndNeverMakesOne) {
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_TRUE(world().Objects().empty());
  LoadSoundManager();
  auto* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->gameObject().SurvivesSceneLoads());
}

TEST_F(SoundManagerTest, ALaterCopyRemovesItselfAndTheFirstMusicPlaysOn) {
  auto& sound = StartSound();
  // Lets the first music get under way before the second manager arrives with its own loop.
  Frames(30);
  LoadSoundManager();
  Frames(1);
  EXPECT_EQ(SoundManager::Instance(), &sound);
  EXPECT_EQ(world().FindComponents("SoundManager").size(), 1u);
  EXPECT_EQ(audio().PlayingClipNames(), (Names{"BackgroundLoop"}));
  EXPECT_TRUE(sound.BackgroundLoop->IsPlaying());
}

TEST_F(SoundManagerTest, WithoutItsGroupTheLevelIsNeitherAppliedNorStored) {
  // The manager has a source but no mixer group. Not even the first-run default may be stored
  // then.
  Scene(R"({"objects": [{"name": "SoundManager",
      "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]}]})");
  Frames(1);
  EXPECT_FALSE(engine().store().HasKey("SoundVolume"));
  EXPECT_TRUE(engine().log().AnyContains("SoundManager has no GameSound group"));
}

using ShippedSoundTest = EngineFixture;

TEST_F(ShippedSoundTest, TheFirstScenesFragmentPlaysTheShippedMusicAndEffects) {
  LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "sound_manager.json");
  Frames(1);
  auto* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  sound->PlayButtonClickSound();
  auto& audio = engine().Get<AudioSystem>();
  EXPECT_EQ(audio.PlayingClipNames(), (Names{"BackgroundLoop", "ButtonClick"}));
  // Twenty seconds outlast the click, while the music must still be playing.
  Frames(60 * 20);
  EXPECT_EQ(audio.PlayingClipNames(), (Names{"BackgroundLoop"}));
}

}  // namespace
}  // namespace hf::test

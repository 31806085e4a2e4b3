#pragma once
// A run of the game with the first scene's SoundManager (the shipped scene
// fragment), its clips replaced by silent ones of known length.
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/scene/scene_loader.h"
#include "presentation/sound_manager.h"
#include "tests/platform/audio/audio_test_support.h"

namespace hf::test {

class SoundSceneFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    AddTestClips();
  }
  // Before StartSound: the effects last half a second or more, the music two.
  void AddTestClips() {
    for (auto [name, seconds] :
         {std::pair{"ButtonClick", 0.5}, {"Success", 1.0}, {"Failure", 1.0}, {"BackgroundLoop", 2.0}})
      engine().assets().Add(AudioClip::kTypeName, name, TestClip(name, seconds));
  }
  void LoadSoundManager() { LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "sound_manager.json"); }
  SoundManager& StartSound() {
    LoadSoundManager();
    Frames(1);
    auto* sound = SoundManager::Instance();
    EXPECT_NE(sound, nullptr);
    return *sound;
  }
  // Orderly: the store is saved on the way out.
  void RestartGame() {
    Restart();
    AddTestClips();
  }
  void CrashGame() {
    Boot();
    AddTestClips();
  }
  AudioSystem& audio() { return engine().Get<AudioSystem>(); }
  float GameSoundDb() { return audio().GetMixerFloat("gameSound"); }
  std::vector<std::string> Played() { return audio().Played(); }
};

}  // namespace hf::test

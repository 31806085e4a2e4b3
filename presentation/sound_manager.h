#pragma once
// The one persistent sound component: the three interface effects (won, lost,
// button click), the background music source, and the game's master sound
// level, applied to the "gameSound" mixer parameter and kept under "SoundVolume".
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"

namespace hf {

inline constexpr float kSoundOnDecibels = 0.0f;
inline constexpr float kSoundOffDecibels = -80.0f;

class SoundManager : public Component {
  HF_COMPONENT(SoundManager)
 public:
  Ref<AudioSource> BackgroundLoop;
  std::shared_ptr<AudioClip> Failure;
  std::shared_ptr<AudioClip> Success;
  std::shared_ptr<AudioClip> ButtonClick;
  std::shared_ptr<AudioMixerGroup> GameSound;

  // The manager of the loaded scenes; never made here: the first scene holds one.
  static SoundManager* Instance();

  void Awake() override;
  void Start() override;

  void PlaySuccess();
  void PlayFailure();
  void PlayButtonClickSound();
  void SetSoundVolume(float value);
  void SetDefaults();

 private:
  void PlayEffect(const std::shared_ptr<AudioClip>& clip);

  static Ref<SoundManager> _instance;
};

}  // namespace hf

#include "presentation/sound_manager.h"

#include "platform/audio/audio_system.h"
#include "platform/core/single_instance.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "state/game_utils.h"

namespace hf {

HF_DEFINE_COMPONENT(SoundManager)
void SoundManager::Reflect(TypeBuilder<SoundManager>& t) {
  HF_FIELD(t, BackgroundLoop);
  HF_FIELD(t, Failure);
  HF_FIELD(t, Success);
  HF_FIELD(t, ButtonClick);
  HF_FIELD(t, GameSound);
  HF_METHOD(t, PlaySuccess);
  HF_METHOD(t, PlayFailure);
  HF_METHOD(t, PlayButtonClickSound);
  HF_METHOD(t, SetSoundVolume);
  HF_METHOD(t, SetDefaults);
}

Ref<SoundManager> SoundManager::_instance;

SoundManager* SoundManager::Instance() { return FindAndClaim(_instance, RunningWorld()); }

// A copy brought by a later scene removes itself; the first manager and its music carry on.
void SoundManager::Awake() { ClaimOrDestroy(_instance, *this); }

void SoundManager::Start() { SetDefaults(); }

void SoundManager::SetDefaults() {
  SetSoundVolume(engine().store().GetFloat(GameUtils::SOUND_VOLUME, kSoundOnDecibels));
}

// Stored without a save: the next save of the store persists it.
void SoundManager::SetSoundVolume(float value) {
  if (!GameSound) {
    engine().log().Write("SoundManager has no GameSound group: the sound level is neither applied nor stored");
    return;
  }
  engine().Get<AudioSystem>().SetMixerFloat(GameSound->mixerParameter, value);
  engine().store().SetFloat(GameUtils::SOUND_VOLUME, value);
}

void SoundManager::PlaySuccess() { PlayEffect(Success); }
void SoundManager::PlayFailure() { PlayEffect(Failure); }
void SoundManager::PlayButtonClickSound() { PlayEffect(ButtonClick); }

// One-shots on the manager's own source overlap whatever it plays and leave its clip alone.
void SoundManager::PlayEffect(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (auto* source = gameObject().GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace hf

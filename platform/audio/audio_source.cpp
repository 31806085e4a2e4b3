/*
 * Turns play and stop requests into calls on AudioSystem, which owns the voices; the source holds
 * settings but no playing state, so IsPlaying asks the system each time.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(AudioSource)
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  HF_FIELD(t, clip);
  HF_FIELD(t, volume);
  HF_FIELD(t, loop);
  HF_FIELD(t, playOnAwake);
  HF_FIELD(t, outputAudioMixerGroup);
  HF_METHOD(t, Play);
  HF_METHOD(t, Stop);
}

// As in the usual engines, an inactive or disabled source plays nothing.
void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  engine().Get<AudioSystem>().StartVoice(*this, clip, false);
}

// The true includes one-shots, so nothing from this source rings on.
void AudioSource::Stop() { engine().Get<AudioSystem>().StopVoices(*this, true); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) { PlayOneShot(oneShot, 1, 0); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale, float pan) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  engine().Get<AudioSystem>().StartVoice(*this, oneShot, true, {volumeScale, pan});
}

bool AudioSource::IsPlaying() const { return VoiceCount() > 0; }

int AudioSource::VoiceCount() const { return engine().Get<AudioSystem>().VoiceCount(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Voices are dropped, not paused: enabling the source again starts its clip from the beginning,
// and only if playOnAwake is set.
void AudioSource::OnDisable() { Stop(); }

}  // namespace hf

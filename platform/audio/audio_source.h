#pragma once
// Plays clips: its own `clip` with Play (restarting it), and any clip once with
// PlayOneShot, overlapping what it already plays. Routed into a mixer group,
// it is attenuated by that group's mixer level.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/core/reflection.h"

namespace hf {

class AudioSource : public Component {
  HF_COMPONENT(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1; values outside count as the nearest end
  bool loop = false;
  bool playOnAwake = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  void Play();
  void Stop();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
  // A one-shot at its own loudness (0..1, times the source's) and stereo
  // position (-1 left .. +1 right): a sound placed in the world.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale, float pan);
  // True while its own clip or any one-shot still sounds.
  bool IsPlaying() const;
  int VoiceCount() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hf

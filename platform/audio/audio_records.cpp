/*
 * Lists the reflected fields of the two audio records and builds clips from decoded samples. The
 * samples themselves are not reflected.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"

namespace hf {

HF_DEFINE_RECORD(AudioClip)
void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
  HF_FIELD(t, name);
  HF_FIELD(t, lengthSeconds);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, PcmClip pcm) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Samples are counted over all channels: 88200 stereo samples are 44100 frames, one second at
  // 44100 Hz.
  const double frames = pcm.channels > 0 ? static_cast<double>(pcm.samples.size()) / pcm.channels : 0;
  clip->lengthSeconds = pcm.sampleRate > 0 ? static_cast<float>(frames / pcm.sampleRate) : 0;
  clip->pcm = std::move(pcm);
  return clip;
}

HF_DEFINE_RECORD(AudioMixerGroup)
void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& t) {
  HF_FIELD(t, name);
  HF_FIELD(t, mixerParameter);
}

}  // namespace hf

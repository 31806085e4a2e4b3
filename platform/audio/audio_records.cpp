/*
 * Builds clips from samples in hand or from a checked header, and reads the samples of the second
 * kind on demand. The `source` path links the two steps: FromFile sets it, LoadSamples empties it,
 * and an empty path means nothing is left to read.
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
  // Samples are interleaved: 88200 samples in 2 channels at 44100 Hz are 44100 frames, one second.
  // A zero channel count or rate gives length 0 instead of a division by zero.
  const double frames = pcm.channels > 0 ? static_cast<double>(pcm.samples.size()) / pcm.channels : 0;
  clip->lengthSeconds = pcm.sampleRate > 0 ? static_cast<float>(frames / pcm.sampleRate) : 0;
  clip->pcm = std::move(pcm);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, const WavInfo& info, std::filesystem::path file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->lengthSeconds = static_cast<float>(static_cast<double>(info.frames) / info.sampleRate);
  clip->pcm = {info.sampleRate, info.channels, {}};
  clip->source = std::move(file);
  return clip;
}

bool AudioClip::LoadSamples(std::string* error) {
  if (source.empty()) return true;
  auto read = ReadWav(source, error);
  source.clear();  // once: a file that cannot be read is not tried at every play
  if (!read) return false;
  pcm = std::move(*read);
  return true;
}

HF_DEFINE_RECORD(AudioMixerGroup)
void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& t) {
  HF_FIELD(t, name);
  HF_FIELD(t, mixerParameter);
}

}  // namespace hf

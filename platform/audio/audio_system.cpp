/*
 * Keeps the list of playing voices, hands them to the output once a frame and moves them on.
 * StartVoice adds voices; StopVoices and PruneVoices remove them. Voices hold their source weakly,
 * so a source that goes away ends its voices. Samples are read only for a real output, either as a
 * voice starts or when that output is set.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/decibels.h"

namespace hf {

AudioSystem::AudioSystem(Engine& engine) : output_(std::make_unique<NullAudioOutput>()), engine_(engine) {}

void AudioSystem::SetMixerFloat(const std::string& parameter, float dB) { mixer_[parameter] = dB; }

float AudioSystem::GetMixerFloat(const std::string& parameter) const {
  auto it = mixer_.find(parameter);
  return it == mixer_.end() ? 0.0f : it->second;
}

void AudioSystem::SetPausedForOverlay(bool paused) { paused_ = paused; }

// A voice sounds until its clip has played out (a loop never does) or its source is gone.
bool AudioSystem::Sounding(const Voice& v) const {
  auto* source = SourceOf(v);
  if (!source || source->IsDestroyed()) return false;
  const double length = v.clip->lengthSeconds;
  // A clip of length 0 never sounds, looped or not, so its voice goes at the next prune.
  return v.loop ? length > 0 : v.position < length;
}

int AudioSystem::PlayingCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](auto& v) { return Sounding(v); }));
}

std::vector<std::string> AudioSystem::PlayingClipNames() const {
  std::vector<std::string> names;
  for (auto& v : voices_)
    if (Sounding(v)) names.push_back(v.clip->name);
  return names;
}

int AudioSystem::VoiceCount(const AudioSource& source) const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [&](auto& v) { return Sounding(v) && SourceOf(v) == &source; }));
}

float AudioSystem::GainOf(const AudioSource& source) const {
  float gain = std::clamp(source.volume, 0.0f, 1.0f);
  // At -20 dB the gain is 0.1, so a source at volume 0.5 comes out at 0.05.
  if (source.outputAudioMixerGroup) gain *= DecibelsToGain(GetMixerFloat(source.outputAudioMixerGroup->mixerParameter));
  return gain;
}

void AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, VoiceShape shape) {
  // Only the main voice is replaced; one-shots of the same source play on.
  if (!oneShot) StopVoices(source, false);
  const bool loop = !oneShot && source.loop;
  if (!loop) {
    // Trimming waits for 1024 names and then keeps the newest 512, so the costly erase at the
    // front happens once in 512 plays.
    if (played_.size() >= 2 * kPlayedKept)
      played_.erase(played_.begin(), played_.end() - static_cast<long>(kPlayedKept));
    played_.push_back(clip->name);
  }
  auto self = std::static_pointer_cast<AudioSource>(source.shared_from_this());
  // std::clamp would pass a NaN through to the mix, so a scale that is not finite becomes silence,
  // and such a pan the centre.
  shape.volumeScale = std::isfinite(shape.volumeScale) ? std::clamp(shape.volumeScale, 0.0f, 1.0f) : 0.0f;
  shape.pan = std::isfinite(shape.pan) ? std::clamp(shape.pan, -1.0f, 1.0f) : 0.0f;
  if (audible_) LoadSamples(*clip);
  voices_.push_back(Voice{self, &source, std::move(clip), 0, loop, oneShot, shape, ++lastVoiceId_});
}

void AudioSystem::LoadSamples(AudioClip& clip) {
  std::string error;
  if (!clip.LoadSamples(&error)) engine_.log().Write("AudioClip " + clip.name + " not heard: " + error);
}

void AudioSystem::StopVoices(const AudioSource& source, bool alsoOneShots) {
  std::erase_if(voices_, [&](const Voice& v) { return SourceOf(v) == &source && (alsoOneShots || !v.oneShot); });
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  audible_ = output != nullptr;
  // What already plays (the menu's music before the first touch) is heard from now on;
  // read before the output (and any thread of its own) can see a voice.
  if (audible_)
    for (auto& v : voices_) LoadSamples(*v.clip);
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

void AudioSystem::AdvanceAudio(double seconds) {
  // Drops voices whose source went away since the last frame, before the output can be handed
  // them.
  PruneVoices();
  RenderFrame(seconds);
  // Rendering comes first so that the output gets an empty list while silent. Positions then stand
  // still, and playback resumes where it paused.
  if (Silent()) return;
  for (auto& v : voices_) {
    v.position += seconds;
    const double length = v.clip->lengthSeconds;
    // Keeps the overshoot so the loop stays in time: in a 2 s clip, 1.99 + 0.05 becomes 0.04, not
    // 0.
    if (v.loop && length > 0 && v.position >= length) v.position = std::fmod(v.position, length);
  }
  PruneVoices();
}

void AudioSystem::MixInto(std::vector<VoiceMix>& mix) const {
  if (Silent()) return;
  for (auto& v : voices_)
    if (Sounding(v))
      mix.push_back(
          {v.clip.get(), v.position, GainOf(*SourceOf(v)) * v.shape.volumeScale, v.loop, v.shape.pan, v.id, v.clip});
}

std::vector<VoiceMix> AudioSystem::Mix() const {
  std::vector<VoiceMix> mix;
  MixInto(mix);
  return mix;
}

void AudioSystem::RenderFrame(double seconds) {
  if (!audible_) return;  // the null output hears nothing (headless): Mix() still says what it would be handed
  mix_.clear();           // kept from frame to frame: a steady frame allocates nothing
  MixInto(mix_);
  output_->Render(mix_, seconds);
}

void AudioSystem::PruneVoices() {
  std::erase_if(voices_, [this](const Voice& v) { return !Sounding(v); });
}

}  // namespace hf

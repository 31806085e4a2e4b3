#pragma once
// Clips of a chosen length and sources on fresh objects, for the audio tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_assets.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/engine_fixture.h"

namespace hf::test {

// Silent mono samples at 1 kHz: the length is all that matters here.
inline std::shared_ptr<AudioClip> TestClip(const std::string& name, double seconds) {
  PcmClip pcm{1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0)};
  return AudioClip::FromPcm(name, std::move(pcm));
}

// Keeps what the audio system hands its output, frame by frame.
class RecordingOutput : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<std::vector<VoiceMix>>& frames) : frames_(frames) {}
  void Render(const std::vector<VoiceMix>& voices, double) override { frames_.push_back(voices); }

 private:
  std::vector<std::vector<VoiceMix>>& frames_;
};

class AudioFixture : public EngineFixture {
 protected:
  AudioSystem& audio() { return engine().Get<AudioSystem>(); }
  AudioSource& MakeSource(const std::string& name = "Speaker") {
    return *world().CreateObject(name)->AddComponent<AudioSource>();
  }
  std::shared_ptr<AudioMixerGroup> GameSound() { return engine().assets().Find<AudioMixerGroup>(kGameSoundGroup); }
};

}  // namespace hf::test

#pragma once
// The audio system's output on an SDL2 sound device. Each frame's voices are
// mixed on the main thread and queued; the queue is kept short, so sound
// stays within a few frames of the picture.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sample_clock.h"

namespace hf {

class SdlAudioOutput : public AudioOutput {
 public:
  // Nothing (and `why` says why) when no sound device opens.
  static std::unique_ptr<SdlAudioOutput> Open(std::string& why);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Render(const std::vector<VoiceMix>& voices, double seconds) override;

 private:
  SdlAudioOutput(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}

  SDL_AudioDeviceID device_;
  int rate_;
  SampleClock clock_{rate_};
  std::vector<float> mix_;
};

}  // namespace hf

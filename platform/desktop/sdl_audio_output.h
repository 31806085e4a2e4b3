#pragma once
// The audio system's output on an SDL2 sound device. Each frame's voices are
// handed to a VoiceStream, which SDL's audio thread mixes from whenever the
// device wants sound, so a stalled frame is never heard as a gap.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/desktop/voice_stream.h"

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
  explicit SdlAudioOutput(int rate) : stream_(rate) {}
  static void Fill(void* self, Uint8* bytes, int length);

  SDL_AudioDeviceID device_ = 0;
  VoiceStream stream_;
};

}  // namespace hf

#pragma once
// The audio system's output in the browser: each frame the voices are mixed
// ahead (AheadMixer) into the page's audio worklet, which plays them on the
// browser's audio thread (platform/web/site/audio_out.js), so a stalled frame
// is not heard. Browsers start sound only after the player touched the page,
// so the output is opened then (see WebSurface::OpenAudioNow).
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ahead_mixer.h"
#include "platform/audio/audio_output.h"

namespace hf {

class WebAudioOutput : public AudioOutput {
 public:
  // Nothing (and `why` says why) when the browser gives no audio context.
  static std::unique_ptr<WebAudioOutput> Open(std::string& why);

  void Render(const std::vector<VoiceMix>& voices, double seconds) override;

 private:
  explicit WebAudioOutput(int rate);
  AheadMixer mixer_;
};

}  // namespace hf

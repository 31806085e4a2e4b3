#pragma once
// The audio system's output in the browser, through Emscripten's OpenAL (on
// Web Audio): each frame's voices are mixed on the main thread into a small
// buffer queued on one streaming source. Browsers start sound only after the
// player touched the page, so the output is opened then (see web_main).
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sample_clock.h"

namespace hf {

class OpenAlOutput : public AudioOutput {
 public:
  // Nothing (and `why` says why) when the browser gives no audio context.
  static std::unique_ptr<OpenAlOutput> Open(std::string& why);
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  void Render(const std::vector<VoiceMix>& voices, double seconds) override;

 private:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  void Queue(const std::vector<float>& stereo);

  ALCdevice* device_;
  ALCcontext* context_;
  ALuint source_ = 0;
  std::vector<ALuint> free_;  // buffers the source has played
  int queuedFrames_ = 0;
  static constexpr int kRate = 44100;
  SampleClock clock_{kRate};
  std::vector<float> mix_;
  std::vector<short> pcm_;
};

}  // namespace hf

#include "platform/web/backend/web_audio_output.h"

#include <emscripten.h>

namespace hf {

namespace {

// Past a stall of a quarter of a second, and the frame around it.
constexpr double kLeadSeconds = 0.4;
// A stretch posted now reaches the worklet well within this (a few of its 128-frame quanta).
constexpr double kMarginSeconds = 0.03;

EM_JS(int, hf_audio_open, (), { return window.hfAudioOut ? hfAudioOut.open() : 0; });
EM_JS(int, hf_audio_ready, (), { return hfAudioOut.ready() ? 1 : 0; });
EM_JS(double, hf_audio_frame, (), { return hfAudioOut.frame(); });
EM_JS(void, hf_audio_write, (double at, const float* stereo, int frames), { hfAudioOut.write(at, HEAPF32.slice(stereo >> 2, (stereo >> 2) + 2 * frames));
});

}  // namespace

std::unique_ptr<WebAudioOutput> WebAudioOutput::Open(std::string& why) {
  int rate = hf_audio_open();
  if (rate <= 0) {
    why = "no Web Audio";
    return nullptr;
  }
  return std::unique_ptr<WebAudioOutput>(new WebAudioOutput(rate));
}

WebAudioOutput::WebAudioOutput(int rate) : mixer_(rate, kLeadSeconds, kMarginSeconds) {}

void WebAudioOutput::Render(const std::vector<VoiceMix>& voices, double) {
  if (!hf_audio_ready()) return;  // the worklet is still loading
  mixer_.Feed(voices, static_cast<int64_t>(hf_audio_frame()), [](int64_t at, const float* stereo, int frames) {
    hf_audio_write(static_cast<double>(at), stereo, frames);
  });
}

}  // namespace hf

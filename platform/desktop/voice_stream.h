#pragma once
// The mixer on the sound device's own thread. The main thread publishes each
// frame's voices (Render, as the audio system's output); the device's callback
// pulls PCM whenever it wants some (Pull) and mixes it from the newest voices
// it has (a VoicePlayhead: each voice keeps its own place), so a frame that
// comes late (the main thread stalled) is not heard: the voices play on as last
// published until the next frame says otherwise. Publishing never waits for the
// device, and the device never waits for a frame.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_playhead.h"

namespace hf {

class VoiceStream : public AudioOutput {
 public:
  explicit VoiceStream(int rate) : playhead_(rate) {}

  // Main thread: the voices sounding from now on. Each must carry its clip's owner (`VoiceMix::keep`).
  void Render(const std::vector<VoiceMix>& voices, double seconds) override;
  // Device thread: `frames` stereo frames of float PCM into `out` (2 * frames floats).
  void Pull(float* out, int frames);

 private:
  void TakePublished();

  std::mutex mutex_;
  std::vector<VoiceMix> published_;  // under mutex_
  uint64_t publishedSerial_ = 0;     // under mutex_
  // The device thread's own.
  uint64_t takenSerial_ = 0;
  std::vector<VoiceMix> incoming_;
  VoicePlayhead playhead_;
};

}  // namespace hf

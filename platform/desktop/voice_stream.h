#pragma once
// The mixer on the sound device's own thread. The main thread publishes each
// frame's voices (Render, as the audio system's output); the device's callback
// pulls PCM whenever it wants some (Pull) and mixes it from the newest voices
// it has, moving each on by the samples it has made. A voice keeps its own
// place from frame to frame (its id), so the frames' pace and the device's
// need not agree (a one-shot that played out here is not started again), and a frame that comes late (the main thread
// stalled) is not heard: the voices play on as last published until the next frame says otherwise. Publishing never
// waits for the device, and the device never waits for a frame.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"

namespace hf {

class VoiceStream : public AudioOutput {
 public:
  explicit VoiceStream(int rate) : rate_(rate) {}

  // Main thread: the voices sounding from now on. Each must carry its clip's owner (`VoiceMix::keep`).
  void Render(const std::vector<VoiceMix>& voices, double seconds) override;
  // Device thread: `frames` stereo frames of float PCM into `out` (2 * frames floats).
  void Pull(float* out, int frames);

 private:
  struct Held {
    VoiceMix mix;
    std::shared_ptr<const AudioClip> clip;  // alive while the device may read it
  };
  void TakePublished();

  const int rate_;
  std::mutex mutex_;
  std::vector<Held> published_;   // under mutex_
  uint64_t publishedSerial_ = 0;  // under mutex_
  // The device thread's own.
  uint64_t takenSerial_ = 0;
  std::vector<Held> incoming_;
  std::vector<Held> playing_;
  std::vector<Held> next_;
  // Voices that played out here while the frames still publish them (the game's clock a little behind).
  std::vector<uint64_t> ended_, stillEnded_;
  std::vector<VoiceMix> mixing_;
  std::vector<float> mixed_;
};

}  // namespace hf

#pragma once
// Mixes from the main thread ahead of a device that plays from a buffer of its
// own (the browser's audio worklet): each frame keeps the buffer filled to
// `lead` past the device's playhead, so a main thread stalled for less than
// that is not heard. What lies ahead is only a forecast of the voices the last
// frame had: when the voices change, it is mixed again from `margin` past the
// playhead (the soonest a new stretch reaches the device), so an effect is
// heard within the margin, not the lead. Frames are counted from the device's
// start, as the device counts them.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice_playhead.h"

namespace hf {

class AheadMixer {
 public:
  // Where a stretch of sound goes: `frames` stereo frames from frame `at`, replacing what the device had there.
  using Write = std::function<void(int64_t at, const float* stereo, int frames)>;

  AheadMixer(int rate, double leadSeconds, double marginSeconds);

  // Once a frame: the voices sounding now and the frame the device is playing.
  void Feed(const std::vector<VoiceMix>& voices, int64_t deviceFrame, const Write& write);

 private:
  bool SameAsTaken(const std::vector<VoiceMix>& voices) const;

  const int64_t lead_, margin_;
  VoicePlayhead settled_;  // at settledAt_: what the device has from there on can no longer be replaced
  VoicePlayhead ahead_;    // at sentTo_, the end of what was written
  int64_t settledAt_ = 0, sentTo_ = 0;
  std::vector<VoiceMix> taken_;  // the voices both playheads were last given
  std::vector<float> stereo_;
};

}  // namespace hf

#pragma once
// Where each voice is in its clip, kept by the output rather than by the
// frames: the frames hand over the voices sounding now (Take), the output mixes
// and moves them on by the samples it makes (Mix, Advance). A voice already
// playing keeps its own place (its id), so the frames' pace and the device's
// need not agree, and a one-shot that played out here is not started again
// while a late frame still has it. A plain value: no threads, copied freely.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_output.h"

namespace hf {

class VoicePlayhead {
 public:
  explicit VoicePlayhead(int rate) : rate_(rate) {}

  // The voices sounding from here on; each must carry its clip's owner (`VoiceMix::keep`), others are skipped.
  void Take(const std::vector<VoiceMix>& voices);
  // `frames` stereo frames of float PCM into `out` (2 * frames floats), then moves the voices on.
  void Mix(float* out, int frames);
  // Moves the voices on by `frames` without mixing them.
  void Advance(int frames);

 private:
  int rate_;
  std::vector<VoiceMix> playing_;
  // Voices that played out here while the frames still publish them (the game's clock a little behind).
  std::vector<uint64_t> ended_;
  // Kept between calls so a frame allocates nothing.
  std::vector<VoiceMix> next_;
  std::vector<uint64_t> stillEnded_;
  std::vector<float> mixed_;
};

}  // namespace hf

#pragma once
// Where the mixed sound goes. The audio system hands its output, once a frame,
// the voices that sound during that frame with their final gains; a device
// backend (the window build's SDL2 audio) turns them into PCM. Headless the
// null output is used and nothing is mixed.
#include <vector>

namespace hf {

class AudioClip;

struct VoiceMix {
  const AudioClip* clip = nullptr;
  double position = 0;  // seconds into the clip where this frame starts
  float gain = 1;       // source volume times its group's mixer level (times the one-shot's own scale)
  bool loop = false;
  float pan = 0;  // -1 all left, 0 centre, +1 all right
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // `voices` is empty while the output should be silent (paused, nothing playing).
  virtual void Render(const std::vector<VoiceMix>& voices, double seconds) = 0;
};

class NullAudioOutput : public AudioOutput {
 public:
  void Render(const std::vector<VoiceMix>&, double) override {}
};

}  // namespace hf

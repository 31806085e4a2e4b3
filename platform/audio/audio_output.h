#pragma once
// Where the mixed sound goes. The audio system hands its output, once a frame,
// the voices that sound during that frame with their final gains; a device
// backend (the window build's SDL2 audio) turns them into PCM. Headless the
// null output is used and nothing is mixed.
#include <cstdint>
#include <memory>
#include <vector>

namespace hf {

class AudioClip;

struct VoiceMix {
  const AudioClip* clip = nullptr;
  double position = 0;  // seconds into the clip where this frame starts
  float gain = 1;       // source volume times its group's mixer level (times the one-shot's own scale)
  bool loop = false;
  float pan = 0;    // -1 all left, 0 centre, +1 all right
  uint64_t id = 0;  // the same for one voice in every frame it sounds, new for each start
  std::shared_ptr<const AudioClip> keep =
      nullptr;  // the clip's owner, for an output that mixes later on its own thread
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

#pragma once
// A sound asset: decoded 16-bit samples and their length. Clips are shared by
// every source that plays them.
#include <string>

#include "platform/audio/wav_file.h"
#include "platform/core/reflection.h"

namespace hf {

class AudioClip : public Reflectable {
  HF_RECORD(AudioClip)
 public:
  std::string name;
  float lengthSeconds = 0;
  PcmClip pcm{44100, 1, {}};

  // A clip named `name` holding `pcm`, its length taken from the sample count.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, PcmClip pcm);
};

}  // namespace hf

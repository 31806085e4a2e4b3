#pragma once
// A sound asset: its length, and its 16-bit samples once it is to be heard.
// A clip read from a file keeps only its header's facts until then, so start-up
// decodes nothing and the headless game never does. Clips are shared by every
// source that plays them.
#include <filesystem>
#include <string>

#include "platform/audio/wav_file.h"
#include "platform/core/reflection.h"

namespace hf {

class AudioClip : public Reflectable {
  HF_RECORD(AudioClip)
 public:
  std::string name;
  float lengthSeconds = 0;
  PcmClip pcm{44100, 1, {}};  // no samples until LoadSamples for a clip from a file
  // The file its samples are still to be read from; empty once they are in `pcm` (or could not be read).
  std::filesystem::path source;

  // Reads the samples from `source` the first time; false (and `error` says why) when they
  // cannot be read, and the clip stays silent.
  bool LoadSamples(std::string* error);

  // A clip named `name` holding `pcm`, its length taken from the sample count.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, PcmClip pcm);
  // A clip of the checked file `file`, whose samples are read on first use.
  static std::shared_ptr<AudioClip> FromFile(std::string name, const WavInfo& info, std::filesystem::path file);
};

}  // namespace hf

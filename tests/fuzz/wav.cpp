// Sound files: any bytes read as a clip whose samples fill its frames, or as an error.
#include <cstdlib>

#include "fuzz/fuzz_scratch.h"
#include "platform/audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  static const std::filesystem::path file = fuzz::ScratchDir("wav") / "clip.wav";
  fuzz::WriteFile(file, fuzz::Bytes(data, size));
  std::string error;
  std::optional<PcmClip> clip = ReadWav(file, &error);
  if (!clip) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (clip->channels < 1 || clip->sampleRate < 1 || clip->samples.size() % static_cast<size_t>(clip->channels) != 0)
    std::abort();
  return 0;
}

#pragma once
// Turns the audio system's voices for one frame into stereo float PCM at the
// device's rate: each clip resampled (linear), mono spread to both sides,
// scaled by its gain, summed and clipped to -1..1.
#include <vector>

#include "platform/audio/audio_output.h"

namespace hf {

// `out` becomes `frames` stereo frames (2 * frames floats).
void MixVoices(const std::vector<VoiceMix>& voices, int frames, int deviceRate, std::vector<float>& out);

}  // namespace hf

/*
 * Adds each voice's resampled clip into one stereo buffer, then clips the sum. MixVoices zeroes
 * the buffer and runs AddVoice for each voice, which steps through the clip at the device's pace
 * and reads it through ClipReader. Clipping waits until all voices are in, so their order does not
 * change where the limit bites.
 */
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace hf {

namespace {

struct ClipReader {
  const PcmClip& pcm;
  long frames;
  bool loop;

  float Sample(long frame, int side) const {
    // At also asks for the frame after the last one: a loop wraps it to frame 0, while a one-shot
    // reads silence there.
    if (loop) frame %= frames;
    if (frame >= frames) return 0;
    // Mono feeds both sides; beyond two channels, only the first two are heard.
    int channel = pcm.channels > 1 ? side : 0;
    return pcm.samples[static_cast<size_t>(frame * pcm.channels + channel)] / 32768.0f;
  }
  // Linear between the two nearest frames; a loop blends its end into its start.
  float At(double clipFrame, int side) const {
    long i = static_cast<long>(clipFrame);
    float f = static_cast<float>(clipFrame - static_cast<double>(i));
    return Sample(i, side) * (1 - f) + Sample(i + 1, side) * f;
  }
};

void AddVoice(const VoiceMix& v, int frames, int deviceRate, std::vector<float>& out) {
  if (!v.clip || v.gain <= 0) return;
  const PcmClip& pcm = v.clip->pcm;
  if (pcm.channels < 1 || pcm.sampleRate < 1) return;
  long clipFrames = static_cast<long>(pcm.samples.size() / static_cast<size_t>(pcm.channels));
  if (clipFrames == 0) return;
  ClipReader reader{pcm, clipFrames, v.loop};
  // A 22050 Hz clip on a 44100 Hz device moves 0.5 clip frames per output frame.
  double start = v.position * pcm.sampleRate, perFrame = static_cast<double>(pcm.sampleRate) / deviceRate;
  // Balance: the centre keeps both sides whole; a side fades as the sound moves away from it.
  float left = v.gain * std::min(1.0f, 1 - v.pan), right = v.gain * std::min(1.0f, 1 + v.pan);
  for (int i = 0; i < frames; ++i) {
    double at = start + i * perFrame;
    if (at < 0) continue;
    if (!v.loop && at >= static_cast<double>(clipFrames)) break;
    if (v.loop) at = std::fmod(at, static_cast<double>(clipFrames));
    out[2 * i] += reader.At(at, 0) * left;
    out[2 * i + 1] += reader.At(at, 1) * right;
  }
}

}  // namespace

void MixVoices(const std::vector<VoiceMix>& voices, int frames, int deviceRate, std::vector<float>& out) {
  out.assign(static_cast<size_t>(std::max(0, frames)) * 2, 0.0f);
  if (frames <= 0 || deviceRate <= 0) return;
  for (auto& v : voices) AddVoice(v, frames, deviceRate, out);
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace hf

#include "platform/audio/voice_playhead.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_mixer.h"

namespace hf {

// A voice already playing keeps its own place; a new one starts where the frame has it; one no longer
// handed over has stopped.
void VoicePlayhead::Take(const std::vector<VoiceMix>& voices) {
  next_.clear();
  stillEnded_.clear();
  for (const auto& v : voices) {
    if (!v.clip || !v.keep) continue;
    if (std::find(ended_.begin(), ended_.end(), v.id) != ended_.end()) {
      stillEnded_.push_back(v.id);
      continue;
    }
    auto same = std::find_if(playing_.begin(), playing_.end(),
                             [&](const VoiceMix& p) { return p.id == v.id && p.keep == v.keep; });
    next_.push_back(v);
    if (same != playing_.end()) next_.back().position = same->position;
  }
  std::swap(playing_, next_);
  std::swap(ended_, stillEnded_);
  next_.clear();  // the clips of stopped voices are let go here
}

void VoicePlayhead::Mix(float* out, int frames) {
  if (frames <= 0) return;
  MixVoices(playing_, frames, rate_, mixed_);
  std::copy(mixed_.begin(), mixed_.end(), out);
  Advance(frames);
}

void VoicePlayhead::Advance(int frames) {
  if (frames <= 0) return;
  const double seconds = static_cast<double>(frames) / rate_;
  for (auto& v : playing_) {
    v.position += seconds;
    const double length = v.keep->lengthSeconds;
    if (v.loop && length > 0 && v.position >= length) v.position = std::fmod(v.position, length);
  }
  std::erase_if(playing_, [this](const VoiceMix& v) {
    bool over = !v.loop && v.position >= v.keep->lengthSeconds;
    if (over) ended_.push_back(v.id);
    return over;
  });
}

}  // namespace hf

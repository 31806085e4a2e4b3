#include "platform/desktop/voice_stream.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/voice_mixer.h"

namespace hf {

void VoiceStream::Render(const std::vector<VoiceMix>& voices, double) {
  std::lock_guard lock(mutex_);
  published_.clear();
  for (const auto& v : voices)
    if (v.clip && v.keep) published_.push_back({v, v.keep});
  ++publishedSerial_;
}

// A voice already playing keeps its own place; a new one starts where the frame has it; one no longer
// published has stopped. When the main thread holds the lock the device goes on with what it has.
void VoiceStream::TakePublished() {
  {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || publishedSerial_ == takenSerial_) return;
    takenSerial_ = publishedSerial_;
    incoming_ = published_;
  }
  next_.clear();
  stillEnded_.clear();
  for (auto& held : incoming_) {
    if (std::find(ended_.begin(), ended_.end(), held.mix.id) != ended_.end()) {
      stillEnded_.push_back(held.mix.id);
      continue;
    }
    auto same = std::find_if(playing_.begin(), playing_.end(),
                             [&](const Held& p) { return p.mix.id == held.mix.id && p.clip == held.clip; });
    if (same != playing_.end()) held.mix.position = same->mix.position;
    next_.push_back(std::move(held));
  }
  std::swap(playing_, next_);
  std::swap(ended_, stillEnded_);
  next_.clear();  // the clips of stopped voices are let go here, not under the lock
  incoming_.clear();
}

void VoiceStream::Pull(float* out, int frames) {
  if (frames <= 0) return;
  TakePublished();
  mixing_.clear();
  for (const auto& held : playing_) mixing_.push_back(held.mix);
  MixVoices(mixing_, frames, rate_, mixed_);
  std::copy(mixed_.begin(), mixed_.end(), out);
  const double seconds = static_cast<double>(frames) / rate_;
  for (auto& held : playing_) {
    held.mix.position += seconds;
    const double length = held.clip->lengthSeconds;
    if (held.mix.loop && length > 0 && held.mix.position >= length)
      held.mix.position = std::fmod(held.mix.position, length);
  }
  std::erase_if(playing_, [this](const Held& h) {
    bool over = !h.mix.loop && h.mix.position >= h.clip->lengthSeconds;
    if (over) ended_.push_back(h.mix.id);
    return over;
  });
}

}  // namespace hf

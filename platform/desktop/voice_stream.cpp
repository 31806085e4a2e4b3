#include "platform/desktop/voice_stream.h"

namespace hf {

void VoiceStream::Render(const std::vector<VoiceMix>& voices, double) {
  std::lock_guard lock(mutex_);
  published_.clear();
  for (const auto& v : voices)
    if (v.clip && v.keep) published_.push_back(v);
  ++publishedSerial_;
}

// When the main thread holds the lock the device goes on with what it has.
void VoiceStream::TakePublished() {
  {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || publishedSerial_ == takenSerial_) return;
    takenSerial_ = publishedSerial_;
    incoming_ = published_;
  }
  playhead_.Take(incoming_);  // the clips of stopped voices are let go here, not under the lock
  incoming_.clear();
}

void VoiceStream::Pull(float* out, int frames) {
  if (frames <= 0) return;
  TakePublished();
  playhead_.Mix(out, frames);
}

}  // namespace hf

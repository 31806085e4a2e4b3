#include "platform/audio/ahead_mixer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace hf {

AheadMixer::AheadMixer(int rate, double leadSeconds, double marginSeconds)
    : lead_(std::llround(leadSeconds * rate)),
      margin_(std::llround(marginSeconds * rate)),
      settled_(rate),
      ahead_(rate) {}

// The same voices as last taken (their places aside, which the playheads keep).
bool AheadMixer::SameAsTaken(const std::vector<VoiceMix>& voices) const {
  if (voices.size() != taken_.size()) return false;
  for (size_t i = 0; i < voices.size(); ++i) {
    const VoiceMix &a = voices[i], &b = taken_[i];
    if (a.id != b.id || a.keep != b.keep || a.gain != b.gain || a.pan != b.pan || a.loop != b.loop) return false;
  }
  return true;
}

void AheadMixer::Feed(const std::vector<VoiceMix>& voices, int64_t deviceFrame, const Write& write) {
  const int64_t firm = deviceFrame + margin_, until = deviceFrame + lead_;
  // The settled playhead follows the device with the voices it had; what it passes was written before.
  if (firm > settledAt_) {
    settled_.Advance(static_cast<int>(std::min<int64_t>(firm - settledAt_, INT_MAX)));
    settledAt_ = firm;
  }
  // New voices, or a device that has played past everything written (a stall longer than the lead):
  // the forecast is mixed again from the settled place.
  if (!SameAsTaken(voices) || sentTo_ < settledAt_) {
    settled_.Take(voices);
    taken_ = voices;
    ahead_ = settled_;
    sentTo_ = settledAt_;
  }
  if (until <= sentTo_) return;
  const int frames = static_cast<int>(until - sentTo_);
  stereo_.resize(static_cast<size_t>(frames) * 2);
  ahead_.Mix(stereo_.data(), frames);
  write(sentTo_, stereo_.data(), frames);
  sentTo_ = until;
}

}  // namespace hf

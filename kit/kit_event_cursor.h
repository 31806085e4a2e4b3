#pragma once
// A reader of the match's events that looks once a frame instead of
// listening: for each kind, whether one happened since it last looked, and
// the latest of them. Several of a kind between two looks count as one (a
// sound or a flash shows once). Nothing to unregister, so it is safe in any
// component's lifetime.
#include <array>

#include "kit/kit_events.h"

namespace hf {

class KitEventCursor {
 public:
  // Starts from now: what happened before is not news.
  void CatchUp(const KitEvents& events) {
    for (int k = 0; k < kKitEventKinds; ++k) seen_[k] = events.Count(static_cast<KitEventKind>(k));
  }
  // The latest event of `kind` if any came since the last look, else null.
  const KitEvent* Fresh(const KitEvents& events, KitEventKind kind) {
    int& seen = seen_[static_cast<size_t>(kind)];
    int now = events.Count(kind);
    if (now == seen) return nullptr;
    seen = now;
    return &events.Last(kind);
  }

 private:
  std::array<int, kKitEventKinds> seen_{};
};

}  // namespace hf

#include "kit/kit_feedback.h"

#include <algorithm>

#include "platform/kit/match_tally.h"

namespace hf {

void KitFeedback::Report(KitEvent event) {
  event.serial = ++serial_;
  event.time = engine_.clock().GameTime();
  // The result screens' figures count the same events the player hears and sees.
  if (event.kind == KitEventKind::PlayerShot) ++engine_.Get<MatchTally>().shots;
  if (event.kind == KitEventKind::EnemyHit && event.byPlayer) ++engine_.Get<MatchTally>().hits;
  if (kept_ < kKept) {
    events_[(oldest_ + kept_++) % kKept] = event;
  } else {
    events_[oldest_] = event;
    oldest_ = (oldest_ + 1) % kKept;
  }
}

std::vector<KitEvent> KitFeedback::Since(uint64_t& cursor) const {
  std::vector<KitEvent> out;
  Since(cursor, out);
  return out;
}

void KitFeedback::Since(uint64_t& cursor, std::vector<KitEvent>& out) const {
  out.clear();
  // The kept events have consecutive serials ending at serial_, so the first new one is found from the end.
  size_t fresh = static_cast<size_t>(std::min<uint64_t>(serial_ - std::min(cursor, serial_), kept_));
  for (size_t i = kept_ - fresh; i < kept_; ++i) out.push_back(events_[(oldest_ + i) % kKept]);
  cursor = serial_;
}

void ReportKitEvent(Engine& engine, KitEventKind kind, const Vec3& where, const Vec3& direction, bool byPlayer,
                    int slot) {
  KitEvent event;
  event.kind = kind;
  event.where = where;
  event.direction = direction;
  event.byPlayer = byPlayer;
  event.slot = slot;
  engine.Get<KitFeedback>().Report(event);
}

}  // namespace hf

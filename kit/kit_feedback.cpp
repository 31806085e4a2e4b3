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
  events_.push_back(event);
  while (events_.size() > kKept) events_.pop_front();
}

std::vector<KitEvent> KitFeedback::Since(uint64_t& cursor) const {
  std::vector<KitEvent> out;
  Since(cursor, out);
  return out;
}

void KitFeedback::Since(uint64_t& cursor, std::vector<KitEvent>& out) const {
  out.clear();
  // The kept events have consecutive serials ending at serial_, so the first new one is found from the end.
  size_t fresh = static_cast<size_t>(std::min<uint64_t>(serial_ - std::min(cursor, serial_), events_.size()));
  out.insert(out.end(), events_.end() - static_cast<std::ptrdiff_t>(fresh), events_.end());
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

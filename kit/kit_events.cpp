/*
 * Stamps each event with game time, records it for pollers, then calls the listeners in the order
 * they were added.
 */
#include "kit/kit_events.h"

#include <algorithm>

namespace hf {

int KitEvents::Listen(Listener listener) {
  listeners_.emplace_back(nextTicket_, std::move(listener));
  // Tickets only count up, so an old one can't remove a newer listener.
  return nextTicket_++;
}

void KitEvents::Unlisten(int ticket) {
  std::erase_if(listeners_, [&](const auto& entry) { return entry.first == ticket; });
}

void KitEvents::Raise(KitEvent event) {
  event.time = engine_.clock().GameTime();
  auto kind = static_cast<size_t>(event.kind);
  ++counts_[kind];
  last_[kind] = event;
  // The kept copy outlives the call, so it drops the subject pointer; listeners still get it
  // through event.
  last_[kind].subject = nullptr;
  // By index: a listener may add another while we call them.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(event);
}

void RaiseKitEvent(Engine& engine, KitEventKind kind, const Vec3& position, const Vec3& direction, bool byPlayer,
                   int slot, SceneObject* subject) {
  KitEvent event;
  event.kind = kind;
  event.position = position;
  event.direction = direction;
  event.byPlayer = byPlayer;
  event.slot = slot;
  event.subject = subject;
  engine.Get<KitEvents>().Raise(event);
}

}  // namespace hf

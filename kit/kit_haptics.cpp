/*
 * Turns hits on the player and enemy deaths from the shared feedback log into haptic pulses,
 * reading each frame through a cursor of its own.
 */
#include "kit/kit_haptics.h"

#include "platform/engine/engine.h"
#include "platform/input/haptics.h"

namespace hf {

HF_DEFINE_COMPONENT(KitHaptics)
void KitHaptics::Reflect(TypeBuilder<KitHaptics>&) {}

// Events reported before this start never buzz.
void KitHaptics::Start() { cursor_ = engine().Get<KitFeedback>().LastSerial(); }

void KitHaptics::Update() {
  auto& haptics = engine().Get<Haptics>();
  engine().Get<KitFeedback>().Since(cursor_, events_);
  for (const KitEvent& e : events_) {
    if (e.kind == KitEventKind::PlayerHit) haptics.Pulse(HapticPulse::HitTaken);
    if (e.kind == KitEventKind::EnemyKilled) haptics.Pulse(HapticPulse::Kill);
  }
}

}  // namespace hf

/*
 * Keeps the player's hit points and reports what happens to them. A directed hit passes through
 * three layers: TakeHitFrom notes the direction, TakeHit adds the grace period, and TakeDamage
 * decides whether the hit counts and reports it. Update ends the grace.
 */
#include "kit/fps_player.h"

#include <algorithm>
#include <cmath>

#include "kit/kit_feedback.h"
#include "kit/rig_sound_sources.h"
#include "platform/engine/engine.h"
#include "platform/kit/match_tally.h"
#include "platform/kit/shooter_kit_hooks.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsPlayer)
void FpsPlayer::Reflect(TypeBuilder<FpsPlayer>& t) {
  HF_FIELD(t, MaxHitPoints);
  HF_FIELD(t, HitPoints);
  HF_FIELD(t, Invulnerable);
  HF_FIELD(t, HitGraceSeconds);
  HF_FIELD(t, BodyRadius);
  HF_FIELD(t, BodyHeight);
  HF_FIELD(t, LowHealthBelow);
  HF_METHOD(t, TakeDamage);
  HF_METHOD(t, TakeHit);
  HF_METHOD(t, Heal);
}

void FpsPlayer::Start() {
  engine().Get<MatchTally>().Reset();
  if (auto* hooks = InstalledShooterKitHooks(engine())) hooks->PlayerStarted(RigSoundSources(gameObject()));
}

void FpsPlayer::Update() {
  // With no grace running this returns early, so an Invulnerable set by other code is not switched
  // off here.
  if (graceLeft_ <= 0) return;
  graceLeft_ -= engine().clock().DeltaTime();
  if (graceLeft_ <= 0) Invulnerable = false;
}

void FpsPlayer::TakeDamage(float damage) {
  if (Invulnerable || !std::isfinite(damage) || damage <= 0) return;
  // Read before the loss so the warning comes on crossing the limit: with a limit of 60, 70 to 50
  // reports it, 50 to 30 does not, and 70 straight to 0 does not either, since Low excludes the
  // dead.
  bool wasLow = Low();
  HitPoints = std::max(0.0f, HitPoints - damage);
  ++hitsTaken_;
  ReportKitEvent(engine(), KitEventKind::PlayerHit, Body().b, incoming_);
  if (!wasLow && Low()) ReportKitEvent(engine(), KitEventKind::LowHealth, Body().b);
  if (auto* hooks = InstalledShooterKitHooks(engine())) hooks->PlayerHit(HitPoints);
}

void FpsPlayer::TakeHit(float damage) {
  // The counter shows whether TakeDamage accepted the hit; a refused one must not start or extend
  // the grace.
  int before = hitsTaken_;
  TakeDamage(damage);
  if (hitsTaken_ == before || !(HitGraceSeconds > 0)) return;
  Invulnerable = true;
  graceLeft_ = HitGraceSeconds;
}

void FpsPlayer::TakeHitFrom(float damage, const Vec3& direction) {
  incoming_ = direction;
  TakeHit(damage);
  // Cleared so that a later hit without a direction does not report this one.
  incoming_ = Vec3(0, 0, 0);
}

void FpsPlayer::Heal(float amount) {
  if (!std::isfinite(amount) || amount <= 0) return;
  HitPoints = std::min(MaxHitPoints, HitPoints + amount);
}

Capsule FpsPlayer::Body() const { return UprightCapsule(gameObject().WorldPosition(), BodyRadius, BodyHeight); }

}  // namespace hf

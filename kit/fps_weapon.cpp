/*
 * Runs a weapon's cooldown, magazine and reload by comparing game time with two stored moments,
 * nextShotAt_ and reloadDoneAt_ (negative when no reload is under way). Nothing here ticks:
 * NotReadyReason and Reload first complete a reload that is due, so their answers hold even if
 * nobody has asked this frame. Fire depends on NotReadyReason and starts the reload itself when
 * the magazine runs empty.
 */
#include "kit/fps_weapon.h"

#include <algorithm>
#include <cmath>

#include "kit/aim.h"
#include "kit/kit_arena.h"
#include "kit/kit_feedback.h"
#include "kit/paintball.h"
#include "kit/shot_sound.h"
#include "kit/weapon_stats.h"
#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsWeapon)
void FpsWeapon::Reflect(TypeBuilder<FpsWeapon>& t) {
  HF_FIELD(t, Slot);
  HF_FIELD(t, MaxAmmo);
  HF_FIELD(t, Ammo);
  HF_FIELD(t, Damage);
  HF_FIELD(t, PaintballMaterial);
  HF_FIELD(t, StandardStats);
  HF_FIELD(t, FireInterval);
  HF_FIELD(t, PaintballSpeed);
  HF_FIELD(t, Spread);
  HF_FIELD(t, ReloadSeconds);
  HF_METHOD(t, Reload);
}

namespace {
// Game time is counted in whole frames; this absorbs the rounding of a float interval.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Ammo is left alone, so a new MaxAmmo reaches the magazine only at the next Refill.
void FpsWeapon::ApplyStandardStats() {
  if (!StandardStats) return;
  auto stats = StandardWeaponStats(Slot);
  if (!stats) return;
  FireInterval = stats->fireInterval;
  PaintballSpeed = stats->paintballSpeed;
  Spread = stats->spread;
  Damage = stats->damage;
  MaxAmmo = stats->magazine;
  ReloadSeconds = stats->reloadSeconds;
}

double FpsWeapon::Now() const { return engine().clock().GameTime(); }

void FpsWeapon::FinishReloadIfDue() {
  // A reload due at 11.5 is accepted when the clock reads 11.4999995, rather than one frame later.
  if (Reloading() && Now() + kTimeSlack >= reloadDoneAt_) {
    reloadDoneAt_ = -1;
    Refill();
  }
}

std::string FpsWeapon::NotReadyReason() {
  FinishReloadIfDue();
  // Tested before the ammo, so an empty weapon that is already reloading says so.
  if (Reloading()) return "reloading";
  if (Ammo <= 0) return "out of paintballs";
  if (Now() + kTimeSlack < nextShotAt_) return "cooling down";
  return "";
}

bool FpsWeapon::Fire(const Vec3& origin, const Vec3& direction) {
  // Written as a negated comparison so that a NaN length is refused along with zero; neither can
  // be normalized.
  if (!NotReadyReason().empty() || !(glm::length(direction) > 0)) return false;
  auto& engine = this->engine();
  PaintballShot shot;
  shot.origin = origin;
  shot.velocity = Scatter(glm::normalize(direction), Spread, engine.random()) * PaintballSpeed;
  shot.damage = Damage;
  shot.fromPlayer = true;
  shot.material = engine.Get<KitArena>().PlayerPaint(PaintballMaterial);
  SpawnPaintball(engine, shot);
  PlayShotSound(gameObject());
  ReportKitEvent(engine, KitEventKind::PlayerShot, origin, shot.velocity, true, Slot);
  engine.Get<KitArena>().NotePlayerShot(origin);
  --Ammo;
  nextShotAt_ = Now() + FireInterval;
  if (Ammo <= 0) Reload();
  return true;
}

void FpsWeapon::Reload() {
  FinishReloadIfDue();
  if (Reloading() || Ammo >= MaxAmmo) return;
  // A negative duration counts as zero. Even then the reload stays pending until the next
  // FinishReloadIfDue.
  reloadDoneAt_ = Now() + std::max(0.0f, ReloadSeconds);
  ReportKitEvent(engine(), KitEventKind::Reload, gameObject().WorldPosition());
}

float FpsWeapon::ReloadProgress() const {
  if (!Reloading()) return 1;
  if (!(ReloadSeconds > 0)) return 1;
  double left = reloadDoneAt_ - Now();
  // With 0.6 s left of 1.5 s this gives 1 - 0.4 = 0.6. This method does not finish a reload, so an
  // overdue one is clamped to 1.
  return std::clamp(1.0f - static_cast<float>(left / ReloadSeconds), 0.0f, 1.0f);
}

}  // namespace hf

#pragma once
// One weapon of the kit, on its own child object of the rig. The weapon
// handler shows the selected one and hides the rest. Its paintballs take the
// colour of the shared paintball material, which the paint shop sets.
//
// How it shoots: with StandardStats (the default) the handler gives it its
// slot's standard fire interval, paintball speed, spread, damage, magazine and
// reload time (kit/weapon_stats.h), the figures the gun shop shows; otherwise
// its own fields hold. A shot costs one paintball; the last one starts a reload.
// A sound source with a clip on the weapon's object plays it at each shot.
#include <memory>
#include <string>

#include "platform/core/reflection.h"
#include "platform/render/material.h"

namespace hf {

class FpsWeapon : public Component {
  HF_COMPONENT(FpsWeapon)
 public:
  int Slot = 1;
  int MaxAmmo = 100;
  int Ammo = 0;
  float Damage = 10;
  std::shared_ptr<Material> PaintballMaterial;
  bool StandardStats = true;
  float FireInterval = 0.35f;
  float PaintballSpeed = 28;
  float Spread = 3;
  float ReloadSeconds = 1.5f;

  void Refill() { Ammo = MaxAmmo; }
  // The slot's standard figures, when StandardStats asks for it and the slot has one.
  void ApplyStandardStats();

  // Why it cannot shoot now ("reloading", "cooling down"), or an empty text.
  std::string NotReadyReason();
  // One paintball from `origin` roughly along `direction`; false (nothing
  // happens) when the weapon is not ready.
  bool Fire(const Vec3& origin, const Vec3& direction);
  // Starts a reload unless full or already reloading.
  void Reload();
  bool Reloading() const { return reloadDoneAt_ >= 0; }
  // 0 when a reload has just begun, 1 when done (or none under way).
  float ReloadProgress() const;
  // Refills once a reload's time is up; the handler asks every frame.
  void FinishReloadIfDue();

 private:
  double Now() const;

  double nextShotAt_ = 0;
  double reloadDoneAt_ = -1;
};

}  // namespace hf

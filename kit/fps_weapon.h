#pragma once
// One weapon of the kit, on its own child object of the rig. The weapon
// handler shows the selected one and hides the rest. Its paintballs take the
// colour of the shared paintball material, which the paint shop sets.
#include <memory>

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

  void Refill() { Ammo = MaxAmmo; }
};

}  // namespace hf

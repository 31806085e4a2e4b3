#pragma once
// The kit's standard weapons, by weapon slot: the starting marker in slot 1
// and the four shop guns in slots 2, 3, 6 and 5 (guns 1 to 4). One table holds
// everything about how each one shoots; the weapons take it at the handler's
// start and the gun shop shows it (platform/kit/weapon_figures.h).
#include <optional>

#include "platform/kit/weapon_figures.h"

namespace hf {

struct WeaponStats {
  const char* name;
  float fireInterval;    // seconds between shots while the trigger is held
  float paintballSpeed;  // metres per second at the muzzle
  float spread;          // degrees a shot may stray, in yaw and in pitch
  float damage;          // per paintball
  int magazine;          // paintballs before a reload
  float reloadSeconds;
};

std::optional<WeaponStats> StandardWeaponStats(int slot);
// The same, as screens show it.
std::optional<WeaponFigures> StandardWeaponFigures(int slot);
// Lets the game's screens read the table; called whenever an engine boots.
void InstallKitWeaponData(Engine& engine);

}  // namespace hf

#pragma once
// How the kit's standard weapons shoot, by weapon slot: the starting marker in
// slot 1 and the four shop guns in slots 2, 3, 6 and 5 (guns 1 to 4). Damage
// and ammunition are the weapon's own fields; these set how it shoots.
#include <optional>

namespace hf {

struct WeaponStats {
  float fireInterval;    // seconds between shots while the trigger is held
  float paintballSpeed;  // metres per second at the muzzle
  float spread;          // degrees a shot may stray, in yaw and in pitch
};

std::optional<WeaponStats> StandardWeaponStats(int slot);

}  // namespace hf

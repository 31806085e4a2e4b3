#pragma once
// Which of the shooter kit's weapon slots holds each catalog gun: the level
// equips it and the gun shop shows that weapon's figures.
#include <optional>

namespace hf {

// The kit's weapon slot for a catalog gun id: 1→2, 2→3, 3→6, 4→5; none otherwise.
std::optional<int> WeaponSlotForGun(int gunId);

}  // namespace hf

/*
 * Scans a fixed table of gun and slot pairs; an id outside it, such as 0, gives nullopt.
 */
#include "state/weapon_slot.h"

#include <array>
#include <utility>

namespace hf {

std::optional<int> WeaponSlotForGun(int gunId) {
  static constexpr std::array<std::pair<int, int>, 4> kSlots{{{1, 2}, {2, 3}, {3, 6}, {4, 5}}};
  for (auto [gun, slot] : kSlots)
    if (gun == gunId) return slot;
  return std::nullopt;
}

}  // namespace hf

/*
 * Falls back in steps, and each pick from the list goes through UnlockedAt, where an index out of
 * range, an empty entry or a locked gun gives null.
 */
#include "level/equipped_gun.h"

namespace hf {

namespace {

std::shared_ptr<GunItem> UnlockedAt(const GunList& guns, int index) {
  if (index < 0 || index >= static_cast<int>(guns.size())) return nullptr;
  auto gun = guns[index];
  return gun && !gun->IsLocked ? gun : nullptr;
}

}  // namespace

std::shared_ptr<GunItem> GunToEquip(const GameManager& game) {
  auto chosen = game.SelectedGun;
  if (!chosen || !chosen->IsLocked) return chosen;
  if (auto stored = UnlockedAt(game.GunsDataList, game.SelectedGunIndex)) return stored;
  return UnlockedAt(game.GunsDataList, 0);
}

}  // namespace hf

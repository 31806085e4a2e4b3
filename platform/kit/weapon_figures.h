#pragma once
// What a screen may show of one of the kit's weapons (the gun shop): its name
// and figures, read from the kit's own weapon data, so the shop can never tell
// the player other numbers than the gun in hand shoots with. The kit installs
// its table when the engine boots; without it a screen shows no figures.
#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace hf {

struct WeaponFigures {
  std::string name;
  float damage = 0;        // per paintball
  float fireInterval = 0;  // seconds between shots while the trigger is held
  int magazine = 0;        // paintballs before a reload
  float reloadSeconds = 0;
};

class KitWeaponData : public Service {
 public:
  using Lookup = std::optional<WeaponFigures> (*)(int slot);
  explicit KitWeaponData(Engine&) {}
  void Install(Lookup lookup) { lookup_ = lookup; }
  // The figures of the kit's weapon in `slot`; none for an empty slot or before the kit is installed.
  std::optional<WeaponFigures> ForSlot(int slot) const { return lookup_ ? lookup_(slot) : std::nullopt; }

 private:
  Lookup lookup_ = nullptr;
};

}  // namespace hf

#pragma once
// The player's weapons: every FpsWeapon below the handler's object, each in
// its own slot. At its start the handler hands them all out with full ammo,
// selects the default slot and then lets the game choose a slot.
#include <optional>
#include <vector>

#include "kit/fps_weapon.h"
#include "platform/core/reflection.h"

namespace hf {

class FpsWeaponHandler : public Component {
  HF_COMPONENT(FpsWeaponHandler)
 public:
  int DefaultSlot = 1;

  void Start() override;

  // Shows the weapon of `slot` and hides the others; false (and no change)
  // when no weapon sits in that slot.
  bool SelectSlot(int slot);
  // 0 while no weapon is selected.
  int SelectedSlot() const { return selectedSlot_; }
  FpsWeapon* SelectedWeapon() const;
  FpsWeapon* WeaponInSlot(int slot) const;
  const std::vector<Ref<FpsWeapon>>& Weapons() const { return weapons_; }
  // The slot the game chose when the handler started, if it chose one.
  std::optional<int> SlotChosenAtStart() const { return chosenAtStart_; }

 private:
  void HandOutWeapons();

  std::vector<Ref<FpsWeapon>> weapons_;
  int selectedSlot_ = 0;
  std::optional<int> chosenAtStart_;
};

}  // namespace hf

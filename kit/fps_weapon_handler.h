#pragma once
// The player's weapons: every FpsWeapon below the handler's object, each in
// its own slot. At its start the handler hands them all out with full ammo,
// selects the default slot and then lets the game choose a slot. In the match
// it fires the selected weapon from the rig's head while the trigger is held.
#include <optional>
#include <string>
#include <vector>

#include "kit/fps_weapon.h"
#include "platform/core/reflection.h"

namespace hf {

class FpsWeaponHandler : public Component {
  HF_COMPONENT(FpsWeaponHandler)
 public:
  int DefaultSlot = 1;
  // Where paintballs leave from, looking the way they fly; unset: the rig's head.
  ObjectRef Muzzle;

  void Start() override;
  // The player's trigger and reload key.
  void Update() override;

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

  // One shot of the selected weapon now, if it is ready.
  bool Fire();
  // Why Fire would do nothing now, or an empty text.
  std::string NotReadyReason();

 private:
  void HandOutWeapons();

  std::vector<Ref<FpsWeapon>> weapons_;
  int selectedSlot_ = 0;
  std::optional<int> chosenAtStart_;
};

}  // namespace hf

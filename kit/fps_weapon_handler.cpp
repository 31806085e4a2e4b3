#include "kit/fps_weapon_handler.h"

#include "platform/kit/shooter_kit_hooks.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsWeaponHandler)
void FpsWeaponHandler::Reflect(TypeBuilder<FpsWeaponHandler>& t) {
  t.Field("DefaultSlot", &FpsWeaponHandler::DefaultSlot);
  t.Method("SelectSlot", &FpsWeaponHandler::SelectSlot);
}

namespace {

void CollectWeapons(const SceneObject& object, std::vector<Ref<FpsWeapon>>& out) {
  for (auto& c : object.Components())
    if (auto* weapon = dynamic_cast<FpsWeapon*>(c.get())) out.emplace_back(weapon);
  for (auto* child : object.Children()) CollectWeapons(*child, out);
}

}  // namespace

void FpsWeaponHandler::Start() {
  HandOutWeapons();
  SelectSlot(DefaultSlot);
  auto* hooks = InstalledShooterKitHooks(engine());
  if (!hooks) return;
  auto slot = hooks->WeaponSlotToSelect();
  if (slot && SelectSlot(*slot)) chosenAtStart_ = slot;
}

void FpsWeaponHandler::HandOutWeapons() {
  weapons_.clear();
  CollectWeapons(gameObject(), weapons_);
  for (auto& weapon : weapons_) weapon->Refill();
}

bool FpsWeaponHandler::SelectSlot(int slot) {
  if (!WeaponInSlot(slot)) return false;
  for (auto& weapon : weapons_)
    if (weapon) weapon->gameObject().SetActive(weapon->Slot == slot);
  selectedSlot_ = slot;
  return true;
}

FpsWeapon* FpsWeaponHandler::WeaponInSlot(int slot) const {
  for (auto& weapon : weapons_)
    if (weapon && weapon->Slot == slot) return weapon.get();
  return nullptr;
}

FpsWeapon* FpsWeaponHandler::SelectedWeapon() const { return WeaponInSlot(selectedSlot_); }

}  // namespace hf

/*
 * Finds the rig's weapons, keeps one slot selected and passes the controls on to its weapon. Start
 * must have collected the weapons before a slot can be selected. Weapons are looked up by slot
 * each time, so the selection is a number and not a pointer. Update and Fire both refuse a dead
 * player, as Fire can be called from elsewhere.
 */
#include "kit/fps_weapon_handler.h"

#include "kit/fps_player.h"
#include "kit/kit_feedback.h"
#include "kit/player_controls.h"
#include "kit/rig_head.h"
#include "platform/engine/engine.h"
#include "platform/kit/shooter_kit_hooks.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsWeaponHandler)
void FpsWeaponHandler::Reflect(TypeBuilder<FpsWeaponHandler>& t) {
  HF_FIELD(t, DefaultSlot);
  HF_FIELD(t, Muzzle);
  HF_METHOD(t, SelectSlot);
  HF_METHOD(t, Fire);
}

namespace {

// Paintballs appear this far ahead of the head, clear of the player's own body.
constexpr float kMuzzleAhead = 0.6f;

// Goes depth first from the object itself. The order matters: if two weapons share a slot,
// WeaponInSlot returns the first one found.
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
  // The default is already selected, so if the game asks for a slot with no weapon it stays, and
  // chosenAtStart_ is not set.
  if (slot && SelectSlot(*slot)) chosenAtStart_ = slot;
}

void FpsWeaponHandler::HandOutWeapons() {
  // Emptied first, so that handing out again does not list weapons twice.
  weapons_.clear();
  CollectWeapons(gameObject(), weapons_);
  for (auto& weapon : weapons_) {
    weapon->ApplyStandardStats();
    weapon->Refill();
  }
}

void FpsWeaponHandler::Update() {
  float dt = engine().clock().DeltaTime();
  if (dt <= 0) return;
  auto* player = gameObject().GetComponent<FpsPlayer>();
  if (player && player->IsDead()) return;
  auto* weapon = SelectedWeapon();
  if (!weapon) return;
  // Done before the controls are read, so a weapon whose reload is just due can fire in this same
  // frame.
  weapon->FinishReloadIfDue();
  auto controls = ReadPlayerControls(engine());
  if (controls.reload) weapon->Reload();
  if (controls.fire) Fire();
}

bool FpsWeaponHandler::SelectSlot(int slot) {
  // Checked before anything is hidden, so a failed choice leaves the present weapon in hand.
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

std::string FpsWeaponHandler::NotReadyReason() {
  auto* weapon = SelectedWeapon();
  if (!weapon) return "no weapon selected";
  auto* player = gameObject().GetComponent<FpsPlayer>();
  if (player && player->IsDead()) return "the player is out";
  return weapon->NotReadyReason();
}

bool FpsWeaponHandler::Fire() {
  if (auto why = NotReadyReason(); !why.empty()) {
    // These must match the texts of FpsWeapon::NotReadyReason. A weapon merely cooling down makes
    // no click.
    if (why == "reloading" || why == "out of paintballs")
      ReportKitEvent(engine(), KitEventKind::EmptyClick, gameObject().WorldPosition());
    return false;
  }
  auto& from = Muzzle ? *Muzzle.get() : RigHead(gameObject());
  Vec3 forward = from.WorldRotation() * Vec3(0, 0, 1);
  // SelectedWeapon cannot be null here, because NotReadyReason would have given a reason.
  return SelectedWeapon()->Fire(from.WorldPosition() + forward * kMuzzleAhead, forward);
}

}  // namespace hf

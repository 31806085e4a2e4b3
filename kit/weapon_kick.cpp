/*
 * Reads the selected weapon's ammunition once a frame and turns a drop into a kick that decays
 * from 1 to 0 and a timer for the flash. Start must come first: it takes the rest pose, and Update
 * builds each pose from that one, so kicks do not add up.
 */
#include "kit/weapon_kick.h"

#include <algorithm>

#include "kit/fps_weapon.h"
#include "kit/fps_weapon_handler.h"
#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(KitWeaponKick)
void KitWeaponKick::Reflect(TypeBuilder<KitWeaponKick>& t) {
  HF_FIELD(t, Flash);
  HF_FIELD(t, KickBack);
  HF_FIELD(t, KickUp);
  HF_FIELD(t, RecoverSeconds);
  HF_FIELD(t, FlashSeconds);
}

namespace {
// Beyond the front of the gun's body, where the barrel ends.
constexpr float kFlashAhead = 0.07f;
}  // namespace

void KitWeaponKick::Start() {
  // Called only to store the first weapon and count, so a shot fired before the first Update is
  // still noticed.
  ShotSinceLastLook();
  restPosition_ = transform().localPosition;
  restRotation_ = transform().localRotation;
  if (Flash) Flash->SetActive(false);
}

void KitWeaponKick::Update() {
  float dt = engine().clock().DeltaTime();
  if (ShotSinceLastLook()) {
    kick_ = 1;
    flashLeft_ = FlashSeconds;
    PlaceFlash(watched_->Slot);
  }
  // A shot seen while time stands still is already stored above and plays once the clock runs.
  if (dt <= 0) return;
  float eased = kick_ * kick_ * (3 - 2 * kick_);
  transform().localPosition = restPosition_ + Vec3(0, 0.2f * KickBack, -KickBack) * eased;
  transform().localRotation = restRotation_ * glm::angleAxis(glm::radians(-KickUp * eased), Vec3(1, 0, 0));
  kick_ = RecoverSeconds > 0 ? std::max(0.0f, kick_ - dt / RecoverSeconds) : 0;
  // Set before the timer is lowered, so the flash shows for at least one frame even when that
  // frame is longer than FlashSeconds.
  if (Flash) Flash->SetActive(flashLeft_ > 0);
  flashLeft_ = std::max(0.0f, flashLeft_ - dt);
}

bool KitWeaponKick::ShotSinceLastLook() {
  FpsWeaponHandler* handler = nullptr;
  for (auto* o = &gameObject(); o && !handler; o = o->Parent()) handler = o->GetComponent<FpsWeaponHandler>();
  auto* weapon = handler ? handler->SelectedWeapon() : nullptr;
  // Only the same weapon counts, so switching to a gun with less ammunition is no shot; a reload
  // raises the count.
  bool shot = weapon && weapon == watched_.get() && weapon->Ammo < watchedAmmo_;
  watched_ = Ref<FpsWeapon>(weapon);
  watchedAmmo_ = weapon ? weapon->Ammo : 0;
  return shot;
}

// In front of the gun of `slot`: its "Body" child's front face, along +Z.
void KitWeaponKick::PlaceFlash(int slot) {
  if (!Flash) return;
  for (auto* child : gameObject().Children()) {
    auto* weapon = child->GetComponent<FpsWeapon>();
    if (!weapon || weapon->Slot != slot) continue;
    float front = 0.25f;
    if (auto* body = child->FindChild("Body"))
      front = body->transform().localPosition.z + body->transform().localScale.z / 2;
    for (auto* part : child->Children())
      if (part->Name() == "Barrel")
        front = std::max(front, part->transform().localPosition.z + part->transform().localScale.y);
    Flash->transform().localPosition = child->transform().localPosition + Vec3(0, 0, front + kFlashAhead);
  }
}

}  // namespace hf

#pragma once
// The player's gun answering its shots: at each of the player's shots (its
// selected weapon has one paintball fewer than a frame before) the
// gun group kicks back and up and recovers, and a muzzle flash shows for an
// instant in front of the selected gun's barrel. On the object that holds the
// weapons (below the head, so it moves with the view). Looks only: the
// paintball's path is not touched.
#include "platform/core/reflection.h"

namespace hf {

class FpsWeapon;

class KitWeaponKick : public Component {
  HF_COMPONENT(KitWeaponKick)
 public:
  ObjectRef Flash;         // shown briefly at each shot; placed at the selected gun's barrel
  float KickBack = 0.06f;  // metres
  float KickUp = 6;        // degrees
  float RecoverSeconds = 0.14f;
  float FlashSeconds = 0.05f;

  void Start() override;
  void Update() override;
  // 0 at rest, 1 at the moment of a shot.
  float Kick() const { return kick_; }

 private:
  bool ShotSinceLastLook();
  void PlaceFlash(int slot);

  // The selected weapon and its paintballs at the last look: one fewer is a shot.
  Ref<FpsWeapon> watched_;
  int watchedAmmo_ = 0;
  Vec3 restPosition_{0, 0, 0};
  Quat restRotation_{1, 0, 0, 0};
  float kick_ = 0;
  float flashLeft_ = 0;
};

}  // namespace hf

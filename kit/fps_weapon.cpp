#include "kit/fps_weapon.h"

namespace hf {

HF_DEFINE_COMPONENT(FpsWeapon)
void FpsWeapon::Reflect(TypeBuilder<FpsWeapon>& t) {
  t.Field("Slot", &FpsWeapon::Slot);
  t.Field("MaxAmmo", &FpsWeapon::MaxAmmo);
  t.Field("Ammo", &FpsWeapon::Ammo);
  t.Field("Damage", &FpsWeapon::Damage);
  t.Field("PaintballMaterial", &FpsWeapon::PaintballMaterial);
}

}  // namespace hf

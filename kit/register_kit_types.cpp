/*
 * Hands the kit's component types to RegisterType in a single call, figures, movement, weapons,
 * sound and paint alike. A type added to the list also needs its header included here, since it is
 * named as a template argument.
 */
#include "kit/register_kit_types.h"

#include "kit/enemy_figure.h"
#include "kit/fps_enemy.h"
#include "kit/fps_movement.h"
#include "kit/fps_player.h"
#include "kit/fps_weapon.h"
#include "kit/fps_weapon_handler.h"
#include "kit/kit_collider.h"
#include "kit/kit_haptics.h"
#include "kit/kit_hud.h"
#include "kit/kit_sound_board.h"
#include "kit/paint_splat.h"
#include "kit/paintball.h"
#include "kit/weapon_kick.h"

namespace hf {

void RegisterKitTypes() {
  RegisterType<KitEnemyFigure>();
  RegisterType<FpsEnemy>();
  RegisterType<FpsMovement>();
  RegisterType<FpsPlayer>();
  RegisterType<FpsWeapon>();
  RegisterType<FpsWeaponHandler>();
  RegisterType<KitCollider>();
  RegisterType<KitHud>();
  RegisterType<KitSoundBoard>();
  RegisterType<KitHaptics>();
  RegisterType<PaintSplat>();
  RegisterType<Paintball>();
  RegisterType<KitWeaponKick>();
}

}  // namespace hf

/*
 * Registers GameManager and the gun, level and paint records, with one RegisterType call for each
 * type.
 */
#include "state/register_state_types.h"

#include "state/game_manager.h"
#include "state/gun_item.h"
#include "state/level_item.h"
#include "state/paint_item.h"

namespace hf {

void RegisterStateTypes() {
  RegisterType<GameManager>();
  RegisterType<GunItem>();
  RegisterType<LevelItem>();
  RegisterType<PaintItem>();
}

}  // namespace hf

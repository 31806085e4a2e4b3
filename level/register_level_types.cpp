/*
 * Hands the level scene's two components to the type registry.
 */
#include "level/register_level_types.h"

#include "level/level_manager.h"
#include "level/play_ui.h"

namespace hf {

void RegisterLevelTypes() {
  RegisterType<LevelManager>();
  RegisterType<PlayUI>();
}

}  // namespace hf

/*
 * Passes the menu component types to RegisterType from one function, in alphabetical order; a type
 * added to this list needs its header included above as well as its own line.
 */
#include "menus/register_menus_types.h"

#include "menus/daily_rewards.h"
#include "menus/gun_figures_panel.h"
#include "menus/level_selection.h"
#include "menus/loading_game.h"
#include "menus/look_settings_panel.h"
#include "menus/main_menu.h"
#include "menus/privacy_and_gdpr_panel.h"
#include "menus/settings.h"

namespace hf {

void RegisterMenusTypes() {
  RegisterType<DailyRewards>();
  RegisterType<GunFiguresPanel>();
  RegisterType<LevelSelection>();
  RegisterType<LoadingGame>();
  RegisterType<LookSettingsPanel>();
  RegisterType<MainMenu>();
  RegisterType<PrivacyAndGdprPanel>();
  RegisterType<Settings>();
}

}  // namespace hf

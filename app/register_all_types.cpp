/*
 * Calls the registration function of each folder in turn, platform first and app last. A folder
 * that gains its own registration function needs its call added here to be included.
 */
#include "app/register_all_types.h"

#include "advertising/register_advertising_types.h"
#include "app/register_app_types.h"
#include "kit/register_kit_types.h"
#include "level/register_level_types.h"
#include "menus/register_menus_types.h"
#include "platform/register_platform_types.h"
#include "presentation/register_presentation_types.h"
#include "state/register_state_types.h"

namespace hf {

void RegisterAllTypes() {
  RegisterPlatformTypes();
  RegisterKitTypes();
  RegisterStateTypes();
  RegisterPresentationTypes();
  RegisterAdvertisingTypes();
  RegisterLevelTypes();
  RegisterMenusTypes();
  RegisterAppTypes();
}

}  // namespace hf

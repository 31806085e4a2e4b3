/*
 * Gathers the driver's extensions by calling their register functions by name, so a new extension
 * needs its own call here as well as a declaration in the header.
 */
#include "app/driver/extensions/register_driver_extensions.h"

namespace hf {

void RegisterDriverExtensions() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so re-entry from one of them would return at once.
  done = true;
  RegisterAdsExtension();
  RegisterAudioLinksExtension();
  RegisterClockExtension();
  RegisterDiskExtension();
  RegisterFrameExpressionExtension();
  RegisterKitBotCommandsExtension();
  RegisterKitCommandsExtension();
  RegisterKitHudExpressionExtension();
  RegisterMemoryExpressionExtension();
  RegisterMotionHapticsExtension();
  RegisterQuitExpressionExtension();
  RegisterReadabilityExtension();
  RegisterTouchCommandsExtension();
  RegisterTweensExtension();
  RegisterWebExtension();
}

}  // namespace hf

#pragma once

namespace hf {

// Each file of app/driver/extensions/ adds its commands and expressions here.
void RegisterAdsExtension();
void RegisterAudioLinksExtension();
void RegisterClockExtension();
void RegisterDiskExtension();
void RegisterFrameExpressionExtension();
void RegisterMemoryExpressionExtension();
void RegisterMotionHapticsExtension();
void RegisterKitBotCommandsExtension();
void RegisterKitCommandsExtension();
void RegisterKitHudExpressionExtension();
void RegisterQuitExpressionExtension();
void RegisterReadabilityExtension();
void RegisterTouchCommandsExtension();
void RegisterTweensExtension();
void RegisterWebExtension();

// Adds them all, once: a second call does nothing.
void RegisterDriverExtensions();

}  // namespace hf

#include "app/boot_engine.h"

#include <iostream>

#include "app/register_all_types.h"
#include "kit/weapon_stats.h"
#include "level/kit_hooks.h"
#include "platform/input/controls.h"
#include "platform/scene/scene_loader.h"

namespace hf {

std::unique_ptr<Engine> BootEngine(const BootOptions& options, Device& device) {
  RegisterAllTypes();
  auto engine = std::make_unique<Engine>(options, device);
  if (options.echoLog) engine->log().SetEcho([](const std::string& l) { std::cerr << "log: " << l << "\n"; });
  engine->Get<ControlInput>();  // from the first frame on, fingers reach the UI and the match
  LoadSharedAssets(*engine, options.assetDir);
  InstallShooterKitHooks(*engine);
  InstallKitWeaponData(*engine);
  return engine;
}

}  // namespace hf

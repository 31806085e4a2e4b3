/*
 * Swaps scenes: the old objects are destroyed and the new name becomes current before the new file
 * is loaded.
 */
#include "platform/scene/scene_manager.h"

#include "platform/engine/engine.h"
#include "platform/scene/scene_loader.h"

namespace hf {

void SceneManager::PerformPendingLoad() {
  if (!pending_) return;
  // Copied out because the reset on the next line destroys the stored string.
  std::string name = *pending_;
  pending_.reset();
  LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
  pending_.reset();
  auto& world = engine_.world();
  world.DestroySceneObjects();
  world.SetCurrentScene(name);
  active_ = name;
  ++loads_;
  LoadSceneFile(engine_, engine_.options().assetDir / "scenes" / (name + ".json"));
}

}  // namespace hf

/*
 * Starts the first scene lazily: a flag tells RunFrame whether one must be started first,
 * LoadScene sets it, and Restart and Crash clear it.
 */
#include "app/driver/driver_context.h"

#include "platform/scene/scene_manager.h"

namespace hf {

void DriverContext::EnsureSceneStarted() {
  if (sceneStarted_) return;
  sceneStarted_ = true;
  session_.StartFirstScene();
}

void DriverContext::RunFrame() {
  EnsureSceneStarted();
  engine().RunFrame();
}

void DriverContext::RunFrames(long count) {
  for (long i = 0; i < count; ++i) RunFrame();
}

void DriverContext::LoadScene(const std::string& name) {
  // Without this, the next RunFrame would start the first scene after the named one.
  sceneStarted_ = true;
  engine().scenes().LoadNow(name);
}

void DriverContext::Restart() {
  session_.Restart();
  sceneStarted_ = false;
}

void DriverContext::Crash() {
  session_.Crash();
  sceneStarted_ = false;
}

}  // namespace hf

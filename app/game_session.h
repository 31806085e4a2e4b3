#pragma once
// One run of the game on a device: boots the engine on the data directory,
// loads the first scene, runs frames, and restarts (orderly or after a crash)
// on the same device.
#include <filesystem>
#include <memory>

#include "app/boot_engine.h"
#include "platform/config/game_config.h"
#include "platform/core/device.h"
#include "platform/engine/engine.h"

namespace hf {

struct SessionOptions : BootOptions {
  // The driver and the demo wait for each frame's saves; the window does not.
  SessionOptions() { saveWriting = SaveWriting::InBackgroundWaited; }
};

inline constexpr const char* kFirstScene = "Loading";

class GameSession {
 public:
  explicit GameSession(SessionOptions options);
  ~GameSession();

  Engine& engine() { return *engine_; }
  Device& device() { return device_; }
  const SessionOptions& options() const { return options_; }

  // The store is loaded; no scene yet, so a caller can prepare the device first.
  bool SceneStarted() const { return sceneStarted_; }
  void StartFirstScene();
  void RunFrame();
  // Orderly: the platform saves the store. A crash saves nothing.
  void Restart();
  void Crash();
  void Shutdown();

 private:
  void Boot();

  SessionOptions options_;
  Device device_;
  std::unique_ptr<Engine> engine_;
  bool sceneStarted_ = false;
};

}  // namespace hf

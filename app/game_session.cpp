#include "app/game_session.h"

#include <iostream>

#include "level/kit_hooks.h"
#include "platform/input/controls.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"

namespace hf {

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) { Boot(); }

GameSession::~GameSession() { engine_.reset(); }

void GameSession::Boot() {
  EngineOptions eo;
  eo.dataDir = options_.dataDir;
  eo.assetDir = options_.assetDir;
  eo.stepSeconds = options_.stepSeconds;
  eo.config = options_.config;
  eo.saveWriting = options_.saveWriting;
  engine_.reset();
  engine_ = std::make_unique<Engine>(eo, device_);
  if (options_.echoLog) engine_->log().SetEcho([](const std::string& l) { std::cerr << "log: " << l << "\n"; });
  engine_->Get<ControlInput>();  // from the first frame on, fingers reach the UI and the match
  LoadSharedAssets(*engine_, options_.assetDir);
  InstallShooterKitHooks(*engine_);
  sceneStarted_ = false;
}

void GameSession::StartFirstScene() {
  if (sceneStarted_) return;
  sceneStarted_ = true;
  engine_->scenes().LoadNow(kFirstScene);
}

void GameSession::RunFrame() {
  StartFirstScene();
  engine_->RunFrame();
}

void GameSession::Restart() {
  engine_->ShutdownOrderly();
  Boot();
}

void GameSession::Crash() { Boot(); }

void GameSession::Shutdown() {
  if (engine_) engine_->ShutdownOrderly();
}

}  // namespace hf

/*
 * Keeps one engine at a time on a device that outlives it. Boot replaces the engine and clears the
 * scene flag, so the next RunFrame loads the first scene again. Restart shuts the old engine down
 * before Boot; Crash goes straight to it.
 */
#include "app/game_session.h"

#include "platform/scene/scene_manager.h"

namespace hf {

GameSession::GameSession(SessionOptions options) : options_(std::move(options)) { Boot(); }

GameSession::~GameSession() { engine_.reset(); }

void GameSession::Boot() {
  engine_.reset();  // before the next one: engines nest as the current engine
  engine_ = BootEngine(options_, device_);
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

#pragma once
// What a driver command works on: the game session, the output, and whether
// the first scene has been started. Frame-running goes through here so that
// commands before the first frame run before the first scene's creation steps.
#include <ostream>
#include <string>

#include "app/game_session.h"

namespace hf {

class DriverContext {
 public:
  DriverContext(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

  GameSession& session() { return session_; }
  Engine& engine() { return session_.engine(); }
  std::ostream& out() { return out_; }

  bool SceneStarted() const { return sceneStarted_; }
  // Loads the first scene if nothing has been loaded since the last start.
  void EnsureSceneStarted();
  void RunFrame();
  void RunFrames(long count);
  // Real-time ticks of the running game (one per frame).
  double RealTicks() { return engine().clock().RealTicks(); }
  // Between frames, as the game's own load does it; before the first frame the
  // named scene takes the first scene's place.
  void LoadScene(const std::string& name);
  void Restart();
  void Crash();

 private:
  GameSession& session_;
  std::ostream& out_;
  bool sceneStarted_ = false;
};

}  // namespace hf

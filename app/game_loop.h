#pragma once
// The one loop of the window and phone builds, over a backend's Surface: real
// time drives a fixed-step pacer, at most kMaxStepsPerDraw engine frames run
// per pass, then one picture is drawn at the quality the settings hold now.
// Real-time passes feed dynamic resolution the time between pictures.
// Focus lost and an upright screen pause the game through Screen. The
// headless runs (tests, driver) keep their own deterministic step.
#include <filesystem>
#include <optional>

#include "app/game_session.h"
#include "platform/clock/frame_pacer.h"
#include "platform/surface/surface.h"

namespace hf {

// After a longer stall the rest is dropped rather than raced through.
inline constexpr int kMaxStepsPerDraw = 4;

class GameLoop {
 public:
  GameLoop(Surface& surface, SessionOptions options, bool touchUi = false);
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  GameSession& session() { return session_; }
  Engine& engine() { return session_.engine(); }
  Surface& surface() { return surface_; }

  // Plays in real time until the player leaves or the game quits (in the
  // browser it returns at once and the page's frames go on), then saves.
  void RunRealTime();
  // One pass of real time: events, the frames due, one picture. False once ended.
  bool Pass();
  // Exactly `frames` frames, one picture each, as fast as they go; then the
  // picture is saved to `screenshot` when one is asked for. The exit code.
  int RunCounted(int frames, const std::optional<std::filesystem::path>& screenshot);
  // One frame and its picture, not presented (tests and benchmarks read it).
  void DrawnFrame();
  // Draws the current state again, without a frame.
  void Draw();
  // Game time per real time in the real-time passes (the test page's browser tests).
  void SetClockRate(double rate) { pacer_.SetRate(rate); }
  // Ends the session (the store is saved); once.
  void End();
  // The page is hidden or going away: keep what the player has, written through at once.
  void SaveNow();
  // In the task of a save, so that a write beyond the data folder starts as early as it can.
  void WriteThroughSaves();

 private:
  bool Leaving() { return ended_ || engine().QuitRequested(); }
  bool PollSurface();
  void RunFrame();
  void DrawAndPresent();

  Surface& surface_;
  GameSession session_;
  FramePacer pacer_;
  double last_ = 0, lastPicture_ = 0;
  int writtenSaves_ = 0;
  bool presented_ = false;
  bool ended_ = false;
};

}  // namespace hf

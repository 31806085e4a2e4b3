#pragma once
// Frame time. Clocks are kept as tick counts (one tick = one frame step of
// real time), so a 0.1 s wait at 60 frames a second takes exactly 6 frames and
// no floating-point drift accumulates over a long run.
#include <cstdint>

namespace hf {

class GameClock {
 public:
  explicit GameClock(double stepSeconds = 1.0 / 60.0) : step_(stepSeconds) {}

  void Advance() {
    ++frame_;
    realTicks_ += 1.0;
    if (!held_) gameTicks_ += timeScale_;
  }
  double Step() const { return step_; }
  int64_t FrameCount() const { return frame_; }
  double RealTicks() const { return realTicks_; }
  double GameTicks() const { return gameTicks_; }
  double RealTime() const { return realTicks_ * step_; }
  double GameTime() const { return gameTicks_ * step_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float DeltaTime() const { return held_ ? 0.0f : static_cast<float>(step_ * timeScale_); }
  // Held, game time stands still whatever the time scale says (the game is not
  // on screen: a phone held upright); real time goes on.
  void SetHeld(bool held) { held_ = held; }
  bool Held() const { return held_; }
  float UnscaledDeltaTime() const { return static_cast<float>(step_); }
  // Ticks a wait of `seconds` needs; a tolerance far below a frame absorbs float inputs like 0.1f.
  double TicksFor(double seconds) const { return seconds / step_ - 1e-3; }

 private:
  double step_;
  int64_t frame_ = 0;
  double realTicks_ = 0;
  double gameTicks_ = 0;
  float timeScale_ = 1;
  bool held_ = false;
};

}  // namespace hf

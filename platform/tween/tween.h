#pragma once
// A handle to one running tween, for setting it up right after it is made:
//   tweens.MoveLocalX(panel, 0, InTime).SetEase(EaseInwards).OnComplete([] { ... });
// A handle to a tween that has finished or been killed does nothing. Handles
// are valid while the engine that made them lives.
#include <cstdint>
#include <functional>

#include "platform/tween/easing.h"

namespace hf {

class TweenSystem;

enum class LoopMode {
  Restart,  // every cycle plays from the start again
  Yoyo,     // every other cycle plays backwards
};

// Loop count meaning "repeat until killed".
inline constexpr int kLoopForever = -1;

class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}

  Tween& SetEase(Ease ease);
  // Number of cycles (kLoopForever: endless; 0 counts as 1).
  Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
  // Real time instead of game time: runs on while the time scale is 0.
  Tween& SetUnscaledTime(bool unscaled = true);
  // Runs once after the last cycle has written its end value; never for a killed tween.
  Tween& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  // Stops without completing: the target keeps its current value.
  void Kill();
  uint64_t id() const { return id_; }

 private:
  TweenSystem* system_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace hf

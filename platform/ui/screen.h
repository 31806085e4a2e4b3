#pragma once
// The screen the game is shown on, as the backend reports it: its shape in
// pixels (and the safe-area inset), and whether the game has the player's
// attention (focus). Headless it is a focused 1920x1080 landscape screen.
//
// While the screen is portrait the game is not shown (the backend draws a
// hint to turn the phone) and game time is held; while the game has no
// focus its sound is silenced. A level reads Interrupted() to pause itself.
// A focus lost and got back between two frames (a phone's app switch: the
// hidden page runs no frames) still interrupts the next frame.
#include "platform/engine/engine.h"
#include "platform/ui/screen_shape.h"

namespace hf {

class Screen : public Service {
 public:
  explicit Screen(Engine& engine) : engine_(engine) {}

  const ScreenShape& Shape() const { return shape_; }
  void SetSize(int widthPixels, int heightPixels);
  void SetSafeInset(float pixels);
  // Device pixels per point (CSS px): the browser's pixel ratio, or the display's dpi / 96.
  void SetPixelsPerPoint(float ratio);
  // The browser's safe area, in pixels, side by side.
  void SetSafeEdges(SafeEdges pixels);
  void SetFocused(bool focused);
  // At the start of each frame: a loss since the last frame counts in this one.
  void BeginFrame();

  bool Focused() const { return focused_; }
  bool Portrait() const { return shape_.Portrait(); }
  // The player cannot be playing now: no focus, or the phone is held upright.
  bool Interrupted() const { return !focused_ || lostThisFrame_ || Portrait(); }

 private:
  Engine& engine_;
  ScreenShape shape_;
  bool focused_ = true;
  bool lostSinceFrame_ = false;
  bool lostThisFrame_ = false;
};

}  // namespace hf

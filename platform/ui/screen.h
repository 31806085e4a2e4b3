#pragma once
// The screen the game is shown on, as the backend reports it: its shape in
// pixels (and the safe-area inset), and whether the game has the player's
// attention (focus). Headless it is a focused 1920x1080 landscape screen.
//
// While the screen is portrait the game is not shown (the backend draws a
// hint to turn the phone) and game time is held; while the game has no
// focus its sound is silenced. A level reads Interrupted() to pause itself.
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

  bool Focused() const { return focused_; }
  bool Portrait() const { return shape_.Portrait(); }
  // The player cannot be playing now: no focus, or the phone is held upright.
  bool Interrupted() const { return !focused_ || Portrait(); }

 private:
  Engine& engine_;
  ScreenShape shape_;
  bool focused_ = true;
};

}  // namespace hf

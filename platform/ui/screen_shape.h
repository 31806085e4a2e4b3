#pragma once
// The device's screen as the UI sees it. The 1920x1080 reference layout is
// fitted inside the safe area (scaled evenly, never cut), and the canvas then
// spans the whole safe area in reference units: at 21:9 it is wider than 1920,
// at 4:3 taller than 1080. Elements anchored to an edge follow the real edge;
// centred ones stay centred.
#include "platform/core/types.h"
#include "platform/ui/ui_layout.h"

namespace hf {

struct ScreenShape {
  int width = 1920, height = 1080;  // pixels
  float safeInset = 0;              // pixels kept clear on every side (notches, rounded corners)

  bool Portrait() const { return height > width; }
  // Pixels per reference unit.
  float Scale() const;
  // The whole screen in reference units (origin bottom-left).
  Vec2 Size() const;
  // The safe area in reference units: where canvases lay out.
  UiRect Canvas() const;
  // A point in pixels from the top-left corner (as screens report touches) in reference units.
  Vec2 UnitsAt(Vec2 pixel) const;
  // The other way round.
  Vec2 PixelAt(Vec2 units) const;
};

}  // namespace hf

#pragma once
// The device's screen as the UI sees it. The 1920x1080 reference layout is
// fitted inside the safe area (scaled evenly, never cut), and the canvas then
// spans the whole safe area in reference units: at 21:9 it is wider than 1920,
// at 4:3 taller than 1080. Elements anchored to an edge follow the real edge;
// centred ones stay centred.
//
// On a physically small screen (a phone) the fit alone would make texts and
// buttons too small to read or touch, so a reference unit never gets smaller
// than kMinPointsPerUnit points (CSS pixels; a 96-dpi pixel on a desktop): the
// UI is drawn larger and the canvas is that much smaller in reference units.
#include "platform/core/types.h"
#include "platform/ui/ui_layout.h"

namespace hf {

// Points (CSS px) a reference unit spans at least. Layouts keep texts at least
// kMinTextUnits and buttons at least kMinTouchUnits, so on any screen texts
// come out at 12 points or more and buttons at 44x44 or more.
inline constexpr float kMinPointsPerUnit = 0.37f;
inline constexpr float kMinTextPoints = 12;
inline constexpr float kMinTouchPoints = 44;
inline constexpr float kMinTextUnits = kMinTextPoints / kMinPointsPerUnit;    // 32.4
inline constexpr float kMinTouchUnits = kMinTouchPoints / kMinPointsPerUnit;  // 118.9

// Pixels kept clear on each side (a notch, rounded corners, the home bar).
struct SafeEdges {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct ScreenShape {
  ScreenShape() = default;
  ScreenShape(int w, int h, float inset = 0, float ratio = 1)
      : width(w), height(h), safeInset(inset), pixelsPerPoint(ratio) {}

  int width = 1920, height = 1080;  // pixels
  float safeInset = 0;              // pixels kept clear on every side
  float pixelsPerPoint = 1;         // the browser's device pixel ratio; the display's dpi / 96
  SafeEdges edges;                  // more kept clear on some sides (the browser's safe area)

  bool Portrait() const { return height > width; }
  // Pixels per reference unit.
  float Scale() const;
  // Points (CSS px) per reference unit.
  float PointsPerUnit() const { return Scale() / PixelsPerPoint(); }
  float PixelsPerPoint() const { return pixelsPerPoint > 0 ? pixelsPerPoint : 1; }
  // The whole screen in reference units (origin bottom-left).
  Vec2 Size() const;
  // The safe area in reference units: where canvases lay out.
  UiRect Canvas() const;
  // A point in pixels from the top-left corner (as screens report touches) in reference units.
  Vec2 UnitsAt(Vec2 pixel) const;
  // The other way round.
  Vec2 PixelAt(Vec2 units) const;
  // What is kept clear on each side, in pixels.
  SafeEdges Kept() const;
};

}  // namespace hf

/*
 * Converts between device pixels, measured from the top left, and reference units, measured from
 * the bottom left, all through one scale.
 */
#include "platform/ui/screen_shape.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace hf {

float ScreenShape::Scale() const {
  float inset = std::max(0.0f, safeInset);
  float w = static_cast<float>(width) - 2 * inset, h = static_cast<float>(height) - 2 * inset;
  // Falls back to 1 so that the methods dividing by the scale never divide by zero.
  if (w <= 0 || h <= 0) return 1;
  // The tighter axis decides: 2400x1080 with no inset gives min(1.25, 1) = 1, so the screen is
  // 2400x1080 units.
  return std::min(w / kReferenceWidth, h / kReferenceHeight);
}

Vec2 ScreenShape::Size() const {
  float s = Scale();
  return {static_cast<float>(std::max(0, width)) / s, static_cast<float>(std::max(0, height)) / s};
}

UiRect ScreenShape::Canvas() const {
  float s = Scale(), inset = std::max(0.0f, safeInset) / s;
  Vec2 size = Size();
  // An inset that would leave no area is dropped and the canvas spans the whole screen.
  if (size.x <= 2 * inset || size.y <= 2 * inset) return {0, 0, size.x, size.y};
  return {inset, inset, size.x - inset, size.y - inset};
}

Vec2 ScreenShape::UnitsAt(Vec2 pixel) const {
  float s = Scale();
  return {pixel.x / s, (static_cast<float>(height) - pixel.y) / s};
}

Vec2 ScreenShape::PixelAt(Vec2 units) const {
  float s = Scale();
  return {units.x * s, static_cast<float>(height) - units.y * s};
}

}  // namespace hf

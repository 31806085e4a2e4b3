/*
 * Converts between pixels and reference units; Scale() is the one factor behind size, canvas and
 * both point conversions, so they agree with each other.
 */
#include "platform/ui/screen_shape.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace hf {

SafeEdges ScreenShape::Kept() const {
  // The larger value wins per side, not the sum: an inset of 20 with a left edge of 50 keeps 50 on
  // the left.
  float all = std::max(0.0f, safeInset);
  return {std::max(all, edges.left), std::max(all, edges.top), std::max(all, edges.right), std::max(all, edges.bottom)};
}

float ScreenShape::Scale() const {
  SafeEdges kept = Kept();
  float w = static_cast<float>(width) - kept.left - kept.right;
  float h = static_cast<float>(height) - kept.top - kept.bottom;
  if (w <= 0 || h <= 0) return 1;
  float fit = std::min(w / kReferenceWidth, h / kReferenceHeight);
  // At 2532x1170 with ratio 3 the fit is 1.083 but the floor is 1.11, so the screen becomes about
  // 1054 units high.
  return std::max(fit, kMinPointsPerUnit * PixelsPerPoint());
}

Vec2 ScreenShape::Size() const {
  float s = Scale();
  return {static_cast<float>(std::max(0, width)) / s, static_cast<float>(std::max(0, height)) / s};
}

UiRect ScreenShape::Canvas() const {
  float s = Scale();
  SafeEdges kept = Kept();
  Vec2 size = Size();
  UiRect safe{kept.left / s, kept.bottom / s, size.x - kept.right / s, size.y - kept.top / s};
  // Margins that leave no room fall back to the whole screen.
  if (safe.x1 <= safe.x0 || safe.y1 <= safe.y0) return {0, 0, size.x, size.y};
  return safe;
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

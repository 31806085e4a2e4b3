/*
 * The reference area is placed in the drawable, and pointer positions are mapped back through the
 * same rectangle.
 */
#include "platform/gl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace hf {

float Viewport::Scale() const { return width / kReferenceWidth; }

Viewport LetterboxViewport(int drawableWidth, int drawableHeight) {
  if (drawableWidth <= 0 || drawableHeight <= 0) return {};
  // The tighter side decides: 1280x1024 gives a scale of 2/3, a 1280x720 area and bars of 152
  // pixels above and below.
  float scale = std::min(drawableWidth / kReferenceWidth, drawableHeight / kReferenceHeight);
  int w = std::max(1, static_cast<int>(std::lround(kReferenceWidth * scale)));
  int h = std::max(1, static_cast<int>(std::lround(kReferenceHeight * scale)));
  return {(drawableWidth - w) / 2, (drawableHeight - h) / 2, w, h};
}

std::optional<Vec2> DrawableToReference(Vec2 pixel, const Viewport& viewport, int drawableHeight) {
  if (viewport.width <= 0 || viewport.height <= 0) return std::nullopt;
  // Flips Y to the viewport's origin: in that window, pixel (640, 512) becomes (960, 540).
  float fromBottom = drawableHeight - pixel.y;
  Vec2 unit{(pixel.x - viewport.x) / viewport.width, (fromBottom - viewport.y) / viewport.height};
  if (unit.x < 0 || unit.x > 1 || unit.y < 0 || unit.y > 1) return std::nullopt;
  return Vec2{unit.x * kReferenceWidth, unit.y * kReferenceHeight};
}

}  // namespace hf

#pragma once
// The UI's 1920x1080 reference area fitted into the window: scaled evenly,
// centred, with bars where the window's shape differs.
#include <optional>

#include "platform/core/types.h"

namespace hf {

// Pixels of the drawable, origin bottom-left (as the GL viewport takes it).
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
  float Scale() const;  // pixels per reference unit
  float Aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

Viewport LetterboxViewport(int drawableWidth, int drawableHeight);
// A point of the drawable in pixels, origin top-left (as mouse events give it),
// in reference units with origin bottom-left; nothing when it falls on a bar.
std::optional<Vec2> DrawableToReference(Vec2 pixel, const Viewport& viewport, int drawableHeight);

}  // namespace hf

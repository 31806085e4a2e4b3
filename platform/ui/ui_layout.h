#pragma once
// Screen rects of UI elements in reference units (1920x1080, origin bottom-left),
// draw order, and which element a click at a point lands on.
#include <optional>
#include <vector>

#include "platform/core/types.h"

namespace hf {

class SceneObject;
class World;
class Button;

struct UiRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Vec2 Center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  bool Overlaps(const UiRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The reference area itself; a canvas spans it on a 16:9 screen.
constexpr UiRect kScreenRect{0, 0, 1920, 1080};

// Where canvases lay out on the screen the game is shown on: the safe area in
// reference units (kScreenRect on a 16:9 screen, and headless).
UiRect CanvasRect(World& world);
// The whole screen in reference units (the canvas and its safe-area margins).
UiRect ScreenArea(World& world);

// The element's rect, or none when it is not under a canvas. A panel spanning
// its whole canvas covers the whole screen, safe-area margins included.
std::optional<UiRect> ScreenRect(const SceneObject& object);
// Every UI element of active canvases, back to front: camera-space canvases
// first, then overlays, each by sorting order, each tree depth first.
std::vector<SceneObject*> UiDrawOrder(const World& world);
// The topmost active graphic that catches clicks at the point.
SceneObject* TopmostRaycastTarget(const World& world, Vec2 point);
// The button a click on `hit` reaches: the nearest one on it or above it.
Button* ButtonFor(SceneObject* hit);

}  // namespace hf

/*
 * Works out rects by climbing from an element to its canvas, and draw order by walking down from
 * the canvases. Click lookup joins the two: it goes through the draw order backwards and tests
 * each candidate's rect. Nothing is cached, so results follow the scene and screen as they are at
 * the call.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace hf {

namespace {

// The scale is the product of local scales below the canvas, this element's included; its children
// multiply their offsets and sizes by it.
struct Placed {
  UiRect rect;
  Vec2 scale;
};

// Recurses upwards until an object with a Canvas gives the starting rect; a chain that ends
// without one yields nothing.
std::optional<Placed> Place(const SceneObject& o) {
  if (o.GetComponent<Canvas>()) return Placed{CanvasRect(o.world()), {1, 1}};
  if (!o.Parent()) return std::nullopt;
  auto parent = Place(*o.Parent());
  if (!parent) return std::nullopt;
  const auto& t = o.transform();
  Vec2 scale = parent->scale * Vec2(t.localScale.x, t.localScale.y);
  const UiRect& p = parent->rect;
  Vec2 pmin{p.x0, p.y0}, psize{p.x1 - p.x0, p.y1 - p.y0};
  auto* rt = o.GetComponent<RectTransform>();
  // An element with no rect of its own fills its parent (a plain group).
  Vec2 amin = rt ? Vec2(rt->anchorMin) : Vec2(0, 0);
  Vec2 amax = rt ? Vec2(rt->anchorMax) : Vec2(1, 1);
  Vec2 extra = rt ? Vec2(rt->size) : Vec2(0, 0);
  Vec2 lo = pmin + psize * amin, hi = pmin + psize * amax;
  // The parent's rect is already scaled, but offset and size are not. With a parent spanning x 0
  // to 400 at scale 2, centre anchors, offset 10 and size 100, the centre is 220 and the rect runs
  // from 120 to 320.
  Vec2 center = (lo + hi) * 0.5f + Vec2(t.localPosition.x, t.localPosition.y) * parent->scale;
  Vec2 half = ((hi - lo) + extra * parent->scale) * Vec2(t.localScale.x, t.localScale.y) * 0.5f;
  // A negative scale would swap the edges and make Contains() fail.
  half = glm::abs(half);
  return Placed{{center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y}, scale};
}

// A panel spanning its whole canvas (a backdrop, a dimmer) is the screen: it
// reaches under a notch too, so no bright strip shows beside it. What it holds
// still lays out inside the safe area.
bool SpansItsCanvas(const SceneObject& o) {
  if (!o.Parent() || !o.Parent()->GetComponent<Canvas>()) return false;
  auto* rt = o.GetComponent<RectTransform>();
  const auto& t = o.transform();
  // The match is exact: any offset, extra size or scaling leaves the panel inside the safe area.
  return rt && Vec2(rt->anchorMin) == Vec2(0, 0) && Vec2(rt->anchorMax) == Vec2(1, 1) && Vec2(rt->size) == Vec2(0, 0) &&
         Vec2(t.localPosition) == Vec2(0, 0) && Vec2(t.localScale) == Vec2(1, 1);
}

void Collect(SceneObject* o, std::vector<SceneObject*>& out) {
  if (!o->ActiveInHierarchy()) return;
  out.push_back(o);
  for (auto* c : o->Children()) Collect(c, out);
}

}  // namespace

UiRect CanvasRect(World& world) { return EngineOf(world).Get<Screen>().Shape().Canvas(); }

UiRect ScreenArea(World& world) {
  Vec2 size = EngineOf(world).Get<Screen>().Shape().Size();
  return {0, 0, size.x, size.y};
}

std::optional<UiRect> ScreenRect(const SceneObject& object) {
  // Tested before Place(), which would give the safe area. Children go through Place() and so
  // don't inherit the wider rect.
  if (SpansItsCanvas(object)) return ScreenArea(object.world());
  auto p = Place(object);
  if (!p) return std::nullopt;
  return p->rect;
}

std::vector<SceneObject*> UiDrawOrder(const World& world) {
  std::vector<std::pair<Canvas*, SceneObject*>> canvases;
  for (auto* o : world.Objects())
    if (auto* c = o->GetComponent<Canvas>(); c && o->ActiveInHierarchy()) {
      // A canvas below another is reached by Collect() from the outer one; listing it here as well
      // would draw it twice.
      bool nested = o->Parent() && o->Parent()->ActiveInHierarchy() && ScreenRect(*o->Parent());
      if (!nested) canvases.emplace_back(c, o);
    }
  // Stable, so canvases of equal mode and order keep their order in the world.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) {
    bool ao = a.first->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    bool bo = b.first->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    if (ao != bo) return !ao;
    return a.first->sortingOrder < b.first->sortingOrder;
  });
  std::vector<SceneObject*> out;
  for (auto& [c, o] : canvases) Collect(o, out);
  return out;
}

SceneObject* TopmostRaycastTarget(const World& world, Vec2 point) {
  auto order = UiDrawOrder(world);
  // Later means drawn on top, so the first hit from the end wins. Graphics that are disabled or
  // catch no clicks let the point through.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* g = (*it)->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    auto rect = ScreenRect(**it);
    if (rect && rect->Contains(point)) return *it;
  }
  return nullptr;
}

// Takes null and returns null for it. Whether the button is interactable is not tested here;
// MeasureShownUi() checks that itself.
Button* ButtonFor(SceneObject* hit) {
  for (auto* o = hit; o; o = o->Parent())
    if (auto* b = o->GetComponent<Button>()) return b;
  return nullptr;
}

}  // namespace hf

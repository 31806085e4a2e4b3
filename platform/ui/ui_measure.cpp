/*
 * Walks the draw order once, recording texts as they come and gathering each button's box from the
 * graphics that lead to it. Buttons are written out after the walk, because a later graphic can
 * still enlarge a box.
 */
#include "platform/ui/ui_measure.h"

#include <algorithm>
#include <map>

#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace hf {

namespace {

UiRect InPoints(const ScreenShape& shape, const UiRect& r) {
  float ratio = shape.PixelsPerPoint();
  // Pixel y grows downwards, so the top-left corner is (x0, y1). At 1920x1080 with ratio 1, the
  // rect 0,0,100,40 becomes the box 0,1040,100,1080.
  Vec2 a = shape.PixelAt({r.x0, r.y1}) / ratio, b = shape.PixelAt({r.x1, r.y0}) / ratio;
  return {a.x, a.y, b.x, b.y};
}

UiRect Union(const UiRect& a, const UiRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

ShownUi MeasureShownUi(World& world) {
  const ScreenShape& shape = EngineOf(world).Get<Screen>().Shape();
  UiRect screen = ScreenArea(world);
  ShownUi out;
  std::map<Button*, UiRect> hits;
  // The maps sort by pointer; this list keeps the buttons in draw order.
  std::vector<Button*> order;
  std::map<Button*, int> canvasOf;
  int canvasOrder = 0;
  for (auto* o : UiDrawOrder(world)) {
    // A canvas comes before its contents in the walk, so its sorting order is set by the time they
    // are reached.
    if (auto* c = o->GetComponent<Canvas>()) canvasOrder = c->sortingOrder;
    auto rect = ScreenRect(*o);
    if (!rect || !rect->Overlaps(screen)) continue;
    if (auto* t = o->GetComponent<Text>(); t && t->enabled() && t->color.a > 0 && !t->text.empty())
      out.texts.push_back({o->Path(), t->text, canvasOrder, static_cast<float>(t->fontSize) * shape.PointsPerUnit(),
                           InPoints(shape, *rect)});
    auto* g = o->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    Button* b = ButtonFor(o);
    if (!b || !b->interactable || !b->enabled()) continue;
    auto [it, fresh] = hits.emplace(b, *rect);
    if (fresh) {
      order.push_back(b);
      canvasOf[b] = canvasOrder;
    } else {
      // The result is one bounding box, so it also covers gaps between separate graphics of the
      // same button.
      it->second = Union(it->second, *rect);
    }
  }
  for (auto* b : order) out.buttons.push_back({b->gameObject().Path(), canvasOf[b], InPoints(shape, hits[b])});
  return out;
}

}  // namespace hf

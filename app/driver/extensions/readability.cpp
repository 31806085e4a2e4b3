// Whether a phone player can read and touch what the screen shows, from the
// game's own layout (platform/ui/ui_measure.h):
//   readable     fails naming every shown text under 12 points (CSS px),
//                every button that takes taps in a box under 44x44 points,
//                and every text or button that runs off the screen
// Expression: ui.shown, the shown texts and buttons as JSON, in points from
// the screen's top-left corner ({"texts": [{"path", "text", "points", "box"}],
// "buttons": [{"path", "box"}]}, a box being [x0, y0, x1, y1]; "ad" marks what
// the ad network draws, which is not the game's); what the browser test checks.
#include <nlohmann/json.hpp>

#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "platform/ads/ad_ui_parts.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/ui_measure.h"

namespace hf {

namespace {

// The ad network draws its own banners and full-screen ads above the game's canvases.
bool ByAdNetwork(int canvasOrder) { return canvasOrder >= kBannerSortingOrder; }

// A hair below the floor is rounding, not a small text.
constexpr float kSlack = 0.01f;

nlohmann::json Box(const UiRect& r) { return {r.x0, r.y0, r.x1, r.y1}; }

bool OffScreen(const UiRect& box, const UiRect& screen) {
  return box.x0 < screen.x0 - kSlack || box.y0 < screen.y0 - kSlack || box.x1 > screen.x1 + kSlack ||
         box.y1 > screen.y1 + kSlack;
}

std::string RunReadable(DriverContext& ctx, const DriverArgs&) {
  ShownUi shown = MeasureShownUi(ctx.engine().world());
  const ScreenShape& shape = ctx.engine().Get<Screen>().Shape();
  UiRect screen{0, 0, static_cast<float>(shape.width) / shape.PixelsPerPoint(),
                static_cast<float>(shape.height) / shape.PixelsPerPoint()};
  std::string problems;
  for (auto& t : shown.texts)
    if (!ByAdNetwork(t.canvasOrder) && OffScreen(t.box, screen))
      problems += "\n  text " + t.path + " runs off the screen";
  for (auto& b : shown.buttons)
    if (!ByAdNetwork(b.canvasOrder) && OffScreen(b.box, screen))
      problems += "\n  button " + b.path + " runs off the screen";
  for (auto& t : shown.texts)
    if (!ByAdNetwork(t.canvasOrder) && t.points < kMinTextPoints - kSlack)
      problems += "\n  text " + t.path + " \"" + t.text + "\" is " + FormatFloat(t.points) + " points";
  for (auto& b : shown.buttons) {
    if (ByAdNetwork(b.canvasOrder)) continue;
    float w = b.box.x1 - b.box.x0, h = b.box.y1 - b.box.y0;
    if (w < kMinTouchPoints - kSlack || h < kMinTouchPoints - kSlack)
      problems += "\n  button " + b.path + " is " + FormatFloat(w) + "x" + FormatFloat(h) + " points";
  }
  return problems.empty() ? "" : "too small for a phone:" + problems;
}

Reading ReadShown(DriverContext& ctx, const std::string&, const DriverArgs&) {
  ShownUi shown = MeasureShownUi(ctx.engine().world());
  nlohmann::json texts = nlohmann::json::array(), buttons = nlohmann::json::array();
  for (auto& t : shown.texts)
    texts.push_back({{"path", t.path},
                     {"text", t.text},
                     {"points", t.points},
                     {"box", Box(t.box)},
                     {"ad", ByAdNetwork(t.canvasOrder)}});
  for (auto& b : shown.buttons)
    buttons.push_back({{"path", b.path}, {"box", Box(b.box)}, {"ad", ByAdNetwork(b.canvasOrder)}});
  return Reading::Of(nlohmann::json{{"texts", texts}, {"buttons", buttons}}.dump());
}

}  // namespace

void RegisterReadabilityExtension() {
  RegisterDriverCommand("readable", RunReadable, ExactArgs(0));
  RegisterDriverExpression("ui.shown", ReadShown);
}

}  // namespace hf

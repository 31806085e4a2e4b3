/*
 * Decides which button a press request reaches and where to click it. FindPressTarget collects the
 * buttons with a matching binding, lets Judge take each through a fixed series of checks, and
 * picks the one that got furthest. If that button passed them all, the refusal is empty; otherwise
 * it explains the first check that failed. When no button matches at all, NothingBound works out
 * which part of the request is off.
 */
#include "app/driver/press_check.h"

#include <algorithm>
#include <vector>

#include "platform/core/type_info.h"
#include "platform/core/value.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

// How far a button got through the checks; a refusal reports the furthest.
enum class Stage { Inactive, Disabled, NotInteractable, NoCanvas, OffScreen, NoTarget, Covered, Pressable };

// `point` is filled in only once the button is known to overlap the screen. A drawIndex of -1
// means that check was not reached, or that the object is not in the draw order.
struct Candidate {
  Button* button;
  Stage stage = Stage::Inactive;
  int drawIndex = -1;
  Vec2 point{0, 0};
  std::string refusal;
};

bool Matches(const ClickBinding& b, const PressRequest& r) {
  // A request without an argument matches a binding with any argument or none; a request with one
  // needs an equal argument, so a binding without any does not match.
  return b.className == r.className && b.handler == r.handler && (!r.arg || b.arg == r.arg);
}

std::string Where(Vec2 p) { return "(" + FormatFloat(p.x) + "," + FormatFloat(p.y) + ")"; }

std::string RectText(const UiRect& r) {
  return "(" + FormatFloat(r.x0) + "," + FormatFloat(r.y0) + ")-(" + FormatFloat(r.x1) + "," + FormatFloat(r.y1) + ")";
}

// A player can only touch the part of a button that is on the screen.
UiRect VisiblePart(const UiRect& r, const UiRect& screen) {
  // Gives a proper rect only when the two overlap, which Judge checks first.
  return {std::max(r.x0, screen.x0), std::max(r.y0, screen.y0), std::min(r.x1, screen.x1), std::min(r.y1, screen.y1)};
}

SceneObject* FirstInactive(SceneObject& o) {
  SceneObject* found = nullptr;
  for (SceneObject* p = &o; p; p = p->Parent())
    if (!p->ActiveSelf()) found = p;
  return found;
}

void Refuse(Candidate& c, Stage stage, std::string why) {
  c.stage = stage;
  c.refusal = "button " + c.button->gameObject().Path() + " " + why;
}

// Checks run in the order of the Stage values, and the first failure returns with its stage and
// reason. Later steps rely on earlier ones: the rect is used only after the canvas check.
void Judge(const World& world, const std::vector<SceneObject*>& order, Candidate& c) {
  SceneObject& o = c.button->gameObject();
  if (!o.ActiveInHierarchy()) {
    SceneObject* off = FirstInactive(o);
    return Refuse(c, Stage::Inactive,
                  "is not active in the hierarchy (" + (off ? off->Path() : o.Path()) + " is inactive)");
  }
  if (!c.button->enabled()) return Refuse(c, Stage::Disabled, "has its Button component disabled");
  if (!c.button->interactable) return Refuse(c, Stage::NotInteractable, "is not interactable");
  auto rect = ScreenRect(o);
  if (!rect) return Refuse(c, Stage::NoCanvas, "is not under a canvas");
  UiRect screen = ScreenArea(o.world());
  if (!rect->Overlaps(screen))
    return Refuse(c, Stage::OffScreen,
                  "is off screen: its rect " + RectText(*rect) + " does not overlap the " + FormatFloat(screen.x1) +
                      "x" + FormatFloat(screen.y1) + " canvas");
  // For a button spanning x -50 to 150 on a screen that starts at 0, the visible part is 0 to 150,
  // so the click goes to x 75 rather than 50.
  c.point = VisiblePart(*rect, screen).Center();
  auto it = std::find(order.begin(), order.end(), &o);
  // Set before the last two checks, so that buttons refused as covered or without a target can
  // still be ranked by draw order.
  c.drawIndex = it == order.end() ? -1 : static_cast<int>(it - order.begin());
  SceneObject* hit = TopmostRaycastTarget(world, c.point);
  if (!hit)
    return Refuse(
        c, Stage::NoTarget,
        "catches no click at the centre of its visible part " + Where(c.point) + " (no raycast target there)");
  // Compares the button that ButtonFor finds, not the object hit, so a hit on another object still
  // counts when it leads back to this button.
  if (ButtonFor(hit) != c.button)
    return Refuse(c, Stage::Covered, "is covered by " + hit->Path() + " at " + Where(c.point));
  c.stage = Stage::Pressable;
}

// Every button of the loaded scenes, inactive ones and subclasses included.
std::vector<Button*> AllButtons(const World& world) {
  std::vector<Button*> out;
  for (auto* o : world.Objects())
    for (auto& c : o->Components())
      if (auto* b = dynamic_cast<Button*>(c.get()); b && !b->IsDestroyed()) out.push_back(b);
  return out;
}

std::string Near(const std::string& wanted, const std::vector<std::string>& names) {
  auto n = NearestNames(wanted, names);
  return n.empty() ? "" : " (did you mean " + n + "?)";
}

// No button is bound to the handler: say whether the class, the handler or the argument is what is off.
std::string NothingBound(const std::vector<Button*>& buttons, const PressRequest& r) {
  std::vector<std::string> handlers, args;
  for (auto* button : buttons)
    for (auto& b : button->Bindings()) {
      if (b.className != r.className) continue;
      // Handlers bound in the scene are gathered even if the class is not registered; such a class
      // is not called unknown below.
      handlers.push_back(b.handler);
      if (b.handler == r.handler && b.arg) args.push_back("\"" + *b.arg + "\"");
    }
  const TypeInfo* type = TypeRegistry::Get().Find(r.className);
  if (!type && handlers.empty())
    return "unknown class \"" + r.className + "\"" + Near(r.className, TypeRegistry::Get().Names());
  // The handler is right but the argument is not. Asking for "3" when buttons are bound with "1"
  // and "2" lists those two.
  if (r.arg && !args.empty()) {
    std::string list;
    for (auto& a : args) list += (list.empty() ? "" : ", ") + a;
    return "no button bound to " + r.Describe() + " (bound with " + list + ")";
  }
  bool known =
      std::find(handlers.begin(), handlers.end(), r.handler) != handlers.end() || (type && type->FindMethod(r.handler));
  if (!known) {
    // Registered methods join the suggestions only now, after `known` has been decided.
    if (type)
      for (auto& m : type->methods) handlers.push_back(m.name);
    return "unknown handler \"" + r.className + "." + r.handler + "\"" + Near(r.handler, handlers);
  }
  return "no button bound to " + r.Describe() + " in the loaded scenes";
}

}  // namespace

std::string PressRequest::Describe() const { return className + "." + handler + (arg ? " \"" + *arg + "\"" : ""); }

PressTarget FindPressTarget(const World& world, const PressRequest& request) {
  auto buttons = AllButtons(world);
  auto order = UiDrawOrder(world);
  std::vector<Candidate> candidates;
  for (auto* b : buttons) {
    auto& bindings = b->Bindings();
    // One matching binding is enough, and the button is added once however many of its bindings
    // match.
    if (std::any_of(bindings.begin(), bindings.end(), [&](const ClickBinding& x) { return Matches(x, request); }))
      candidates.push_back(Candidate{b, Stage::Inactive, -1, {0, 0}, {}});
  }
  if (candidates.empty()) return {nullptr, {0, 0}, NothingBound(buttons, request)};
  for (auto& c : candidates) Judge(world, order, c);
  // The furthest stage wins; among pressable buttons, the topmost.
  auto best = std::max_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Stages compare by their order in the enum, so that order must stay the same as the order of
    // checks in Judge.
    if (a.stage != b.stage) return a.stage < b.stage;
    return a.drawIndex < b.drawIndex;
  });
  // On a refusal the button and point may still be filled in, so callers must test `refusal`, not
  // `button`.
  return {best->button, best->point, best->stage == Stage::Pressable ? "" : best->refusal};
}

}  // namespace hf

/*
 * Builds a plain-text list of what the interface shows. DescribeScreen goes through the objects in
 * draw order, writes a line for each canvas, and then, for objects that overlap the screen, their
 * texts and buttons. ButtonLine adds the handlers and the reasons a button might not respond.
 */
#include "app/driver/screen_report.h"

#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

bool OnScreen(const SceneObject& o) {
  auto rect = ScreenRect(o);
  return rect && rect->Overlaps(ScreenArea(o.world()));
}

std::string BindingText(const ClickBinding& b) {
  // Uses the form that `press` takes, such as Menu.Load "3".
  return b.className + "." + b.handler + (b.arg ? " \"" + *b.arg + "\"" : "");
}

std::string ButtonLine(const World& world, const Button& button) {
  std::string line = "  button " + button.gameObject().Path() + ":";
  std::string sep = " ";
  for (auto& b : button.Bindings()) {
    line += sep + BindingText(b);
    sep = ", ";
  }
  if (button.Bindings().empty()) line += " (no handler)";
  // A disabled Button component and a cleared interactable flag get the same note.
  if (!button.interactable || !button.enabled()) line += " (not interactable)";
  auto rect = ScreenRect(button.gameObject());
  SceneObject* hit = rect ? TopmostRaycastTarget(world, rect->Center()) : nullptr;
  // No hit at all adds no note; only a hit that leads to another button, or to none, counts as
  // covered.
  if (hit && ButtonFor(hit) != &button) line += " (covered by " + hit->Path() + ")";
  return line + "\n";
}

}  // namespace

std::string DescribeScreen(Engine& engine) {
  const std::string& scene = engine.scenes().ActiveScene();
  std::string out = "scene: " + (scene.empty() ? std::string("(none yet)") : scene) + "\n";
  for (auto* o : UiDrawOrder(engine.world())) {
    // Comes before the on-screen test, so a canvas is listed even when nothing of it is visible.
    if (o->GetComponent<Canvas>()) out += "canvas " + o->Path() + "\n";
    if (!OnScreen(*o)) continue;
    if (auto* t = o->GetComponent<Text>(); t && t->enabled() && !t->text.empty())
      out += "  text " + o->Path() + ": \"" + t->text + "\"\n";
    if (auto* b = o->GetComponent<Button>()) out += ButtonLine(engine.world(), *b);
  }
  return out;
}

}  // namespace hf

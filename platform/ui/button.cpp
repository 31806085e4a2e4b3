/*
 * Keeps a list of click handlers and runs them in the order they were added. Handlers with code
 * are called directly; the others are looked up by name on their target's type at click time, and
 * are skipped if the target is gone or has no such method.
 */
#include "platform/ui/button.h"

#include "platform/engine/engine.h"

namespace hf {

HF_DEFINE_COMPONENT(Button)

void Button::Reflect(TypeBuilder<Button>& t) { HF_FIELD(t, interactable); }

void Button::AddListener(const std::string& className, const std::string& handler, std::function<void()> fn) {
  ClickBinding b;
  b.className = className;
  b.handler = handler;
  b.code = std::move(fn);
  bindings_.push_back(std::move(b));
}

void Button::RemoveListener(const std::string& className, const std::string& handler) {
  // Removes every code handler under these names, duplicates included; bindings from scene data
  // stay even when both names match.
  std::erase_if(bindings_,
                [&](const ClickBinding& b) { return b.code && b.className == className && b.handler == handler; });
}

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  // Runs over a copy, since a handler may add or remove listeners, which would invalidate the
  // loop. Such changes count from the next click.
  auto bindings = bindings_;
  for (auto& b : bindings) {
    if (b.code) {
      b.code();
      continue;
    }
    auto target = b.target.lock();
    if (!target || target->IsDestroyed()) continue;
    auto* m = target->Type().FindMethod(b.handler);
    if (!m) continue;
    std::vector<std::string> args;
    if (b.arg) args.push_back(*b.arg);
    try {
      m->invoke(*target, args);
    } catch (const std::exception& e) {
      engine().log().Write("click handler " + b.className + "." + b.handler + " failed: " + e.what());
    }
  }
}

}  // namespace hf

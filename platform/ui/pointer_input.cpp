/*
 * Leaves the hit test to the moment the event runs, and counts a click as delivered once it
 * reaches a button, even one that is not interactable.
 */
#include "platform/ui/pointer_input.h"

#include "platform/ui/button.h"
#include "platform/ui/ui_layout.h"

namespace hf {

void PointerInput::QueueClick(Vec2 point) {
  engine_.events().Post([this, point] {
    auto* hit = TopmostRaycastTarget(engine_.world(), point);
    if (auto* button = ButtonFor(hit)) {
      ++delivered_;
      button->Click();
    }
  });
}

}  // namespace hf

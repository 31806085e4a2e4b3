#pragma once
// Which button a press reaches, as a player's click would: among the buttons
// bound to the handler (with the argument, when given), one that is active in
// the hierarchy, interactable, on screen and the topmost target at its centre.
// When several qualify the topmost wins; when none does, the refusal says why.
#include <optional>
#include <string>

#include "platform/core/types.h"

namespace hf {

class World;
class Button;

struct PressRequest {
  std::string className;
  std::string handler;
  std::optional<std::string> arg;
  std::string Describe() const;
};

struct PressTarget {
  Button* button = nullptr;
  Vec2 point{0, 0};
  std::string refusal;  // empty when the button can be pressed
};

PressTarget FindPressTarget(const World& world, const PressRequest& request);

}  // namespace hf

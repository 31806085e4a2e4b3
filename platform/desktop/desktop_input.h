#pragma once
// SDL's events into the engine: keys, buttons, motion and wheel into
// InputState; a left-button release into a UI click at that point (in
// reference units; none on the letterbox bars). Escape or closing the window
// asks the loop to end.
#include <SDL.h>

#include "platform/gl/letterbox.h"

namespace hf {

class Engine;

struct PointerSpace {
  Viewport viewport;  // in drawable pixels
  int drawableHeight = 0;
  float pixelsPerPoint = 1;  // drawable pixels per window unit (HiDPI)
};

class DesktopInput {
 public:
  // Handles every waiting event; false once the player has asked to leave.
  bool Poll(Engine& engine, const PointerSpace& space);
  bool Handle(Engine& engine, const SDL_Event& event, const PointerSpace& space);
};

}  // namespace hf

#pragma once
// SDL's events into the engine: keys, buttons, motion and wheel into
// InputState; fingers (SDL_FINGER*) as touches in drawable pixels; a game
// controller's sticks, right trigger and A/X buttons as the pad; a
// left-button release into a UI click at that point (none while the mouse is
// held for the match, and none while the screen is portrait). Focus comes and
// goes into Screen. Escape gives the held mouse back, or else asks the loop to
// end, as closing the window does.
#include <SDL.h>

#include <map>

#include "platform/ui/screen_shape.h"

namespace hf {

class Engine;

struct PointerSpace {
  ScreenShape shape;         // in drawable pixels
  float pixelsPerPoint = 1;  // drawable pixels per window unit (HiDPI)
};

class DesktopInput {
 public:
  DesktopInput() = default;
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Handles every waiting event; false once the player has asked to leave.
  bool Poll(Engine& engine, const PointerSpace& space);
  bool Handle(Engine& engine, const SDL_Event& event, const PointerSpace& space);

 private:
  void OnFinger(Engine& engine, const SDL_TouchFingerEvent& e, const PointerSpace& space);
  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID id);

  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids as small stable ones
  int nextFinger_ = 1;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace hf

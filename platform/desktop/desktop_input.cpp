#include "platform/desktop/desktop_input.h"

#include "platform/core/engine.h"
#include "platform/desktop/key_map.h"
#include "platform/input/input_state.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

void OnKey(InputState& input, const SDL_KeyboardEvent& e) {
  if (auto key = KeyForScancode(e.keysym.scancode)) input.SetKey(*key, e.type == SDL_KEYDOWN);
}

void OnButton(Engine& engine, const SDL_MouseButtonEvent& e, const PointerSpace& space) {
  auto button = ButtonForSdl(e.button);
  if (!button) return;
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  Vec2 pixel{e.x * space.pixelsPerPoint, e.y * space.pixelsPerPoint};
  auto point = DrawableToReference(pixel, space.viewport, space.drawableHeight);
  // A press on an on-screen button belongs to the UI, not to the match (no shot fired with the pause click).
  bool onUi = point && ButtonFor(TopmostRaycastTarget(engine.world(), *point));
  if (!(down && onUi)) engine.Get<InputState>().SetButton(*button, down);
  if (*button == MouseButton::Left && !down && point) engine.Get<PointerInput>().QueueClick(*point);
}

}  // namespace

bool DesktopInput::Poll(Engine& engine, const PointerSpace& space) {
  bool keepGoing = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) keepGoing = Handle(engine, event, space) && keepGoing;
  return keepGoing;
}

bool DesktopInput::Handle(Engine& engine, const SDL_Event& event, const PointerSpace& space) {
  auto& input = engine.Get<InputState>();
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) return false;
      OnKey(input, event.key);
      break;
    case SDL_KEYUP:
      OnKey(input, event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnButton(engine, event.button, space);
      break;
    // Up the screen is +y, as in the UI's reference units.
    case SDL_MOUSEMOTION:
      input.AddMouseMotion({float(event.motion.xrel), float(-event.motion.yrel)});
      break;
    case SDL_MOUSEWHEEL:
      input.AddWheel(event.wheel.preciseY);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace hf

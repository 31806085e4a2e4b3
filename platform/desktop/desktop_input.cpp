/*
 * Turns SDL's event queue into engine input. Poll drains the queue through Handle, which sorts
 * events by type and passes them to small translators that write into InputState, queue UI clicks
 * or report focus changes. Whether the pointer is captured decides two paths: where mouse buttons
 * go, and whether Escape releases the mouse or ends the loop. Fingers and pads are the state kept
 * between events, in maps keyed by SDL's ids.
 */
#include "platform/desktop/desktop_input.h"

#include "platform/desktop/key_map.h"
#include "platform/engine/engine.h"
#include "platform/input/controls.h"
#include "platform/input/input_state.h"
#include "platform/surface/surface_events.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

// Serves both press and release: anything other than SDL_KEYDOWN counts as up. Keys without a
// mapping are dropped.
void OnKey(InputState& input, const SDL_KeyboardEvent& e) {
  if (auto key = KeyForScancode(e.keysym.scancode)) input.SetKey(*key, e.type == SDL_KEYDOWN);
}

void OnButton(Engine& engine, const SDL_MouseButtonEvent& e, const PointerSpace& space) {
  auto button = ButtonForSdl(e.button);
  if (!button) return;
  auto& input = engine.Get<InputState>();
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  // Held for the match, the cursor is hidden: every click is the match's.
  if (input.PointerCaptured()) return input.SetButton(*button, down);
  // With a free cursor in portrait, presses and releases both stop here, so neither the match nor
  // the UI sees them.
  if (space.shape.Portrait()) return;
  // SDL reports the mouse in window units. At 2 pixels per unit, x = 100 becomes drawable pixel
  // 200, which the shape then converts to the UI's reference units.
  Vec2 point = space.shape.UnitsAt(
      {static_cast<float>(e.x) * space.pixelsPerPoint, static_cast<float>(e.y) * space.pixelsPerPoint});
  // A press on an on-screen button belongs to the UI, not to the match (no shot fired with the pause click).
  bool onUi = ButtonFor(TopmostRaycastTarget(engine.world(), point)) != nullptr;
  // A left press beside the on-screen buttons is how the player hands the mouse back to the match
  // after Escape has let it go.
  if (down && !onUi && *button == MouseButton::Left) engine.Get<ControlInput>().TakePointerAgain();
  // Only a press on the UI is withheld. A release goes through even over a button, or a press
  // begun in the match and ended over the UI would leave the mouse button stuck down.
  if (!(down && onUi)) input.SetButton(*button, down);
  // The click is made on release, at the release point, and is queued rather than acted on here.
  if (*button == MouseButton::Left && !down) engine.Get<PointerInput>().QueueClick(point);
}

float StickValue(Sint16 raw) { return raw / 32767.0f; }

void OnPadAxis(InputState& input, const SDL_ControllerAxisEvent& e) {
  float v = StickValue(e.value);
  switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return input.SetPad(PadAxis::LeftX, v);
    case SDL_CONTROLLER_AXIS_LEFTY: return input.SetPad(PadAxis::LeftY, -v);  // SDL's +y is down
    case SDL_CONTROLLER_AXIS_RIGHTX: return input.SetPad(PadAxis::RightX, v);
    case SDL_CONTROLLER_AXIS_RIGHTY: return input.SetPad(PadAxis::RightY, -v);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return input.SetPad(PadAxis::RightTrigger, v);
    default: return;
  }
}

void OnPadButton(InputState& input, const SDL_ControllerButtonEvent& e) {
  bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  if (e.button == SDL_CONTROLLER_BUTTON_A) input.SetPadButton(PadButton::South, down);
  if (e.button == SDL_CONTROLLER_BUTTON_X) input.SetPadButton(PadButton::West, down);
}

// Losing focus and being minimized are treated alike, as are gaining focus and being restored, so
// one user action may report the same change twice.
void OnWindow(Engine& engine, const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_MINIMIZED)
    HandleSurfaceEvent(engine, SurfaceEvent::FocusLost);
  if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.event == SDL_WINDOWEVENT_RESTORED)
    HandleSurfaceEvent(engine, SurfaceEvent::FocusGained);
}

}  // namespace

DesktopInput::~DesktopInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

bool DesktopInput::Poll(Engine& engine, const PointerSpace& space) {
  // Handle stands to the left of && so that it still runs after an earlier event has asked to
  // leave; swapping the operands would skip the rest of the queue's events.
  bool keepGoing = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) keepGoing = Handle(engine, event, space) && keepGoing;
  return keepGoing;
}

void DesktopInput::OnFinger(Engine& engine, const SDL_TouchFingerEvent& e, const PointerSpace& space) {
  TouchEvent touch;
  touch.phase = e.type == SDL_FINGERDOWN ? TouchPhase::Down
                : e.type == SDL_FINGERUP ? TouchPhase::Up
                                         : TouchPhase::Move;
  // The first finger gets 1, the next 2, and numbers are not reused after a finger lifts. A
  // repeated Down for a known finger keeps its number.
  if (touch.phase == TouchPhase::Down && !fingers_.count(e.fingerId)) fingers_[e.fingerId] = nextFinger_++;
  auto it = fingers_.find(e.fingerId);
  // A move or lift of a finger whose Down was not seen has no number and is dropped.
  if (it == fingers_.end()) return;
  touch.id = it->second;
  // SDL gives finger positions as fractions of the window.
  touch.pixel = {e.x * static_cast<float>(space.shape.width), e.y * static_cast<float>(space.shape.height)};
  // The number is already copied into the touch, so the entry can go; the iterator must not be
  // used after this.
  if (touch.phase == TouchPhase::Up) fingers_.erase(it);
  engine.Get<InputState>().AddTouch(touch);
}

void DesktopInput::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL's added event carries a device index, but its removed event carries an instance id. Pads
  // are therefore stored under the instance id, so ClosePad can find them.
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

void DesktopInput::ClosePad(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

bool DesktopInput::Handle(Engine& engine, const SDL_Event& event, const PointerSpace& space) {
  auto& input = engine.Get<InputState>();
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        // A first Escape while the mouse is held only frees it and the loop goes on; pressed with
        // the mouse free, it ends the loop.
        if (!input.PointerCaptured()) return false;
        engine.Get<ControlInput>().LetPointerGo();
        break;
      }
      OnKey(input, event.key);
      break;
    case SDL_KEYUP: OnKey(input, event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also send a finger as mouse events marked with this id. The finger events already
      // cover it, so taking both would count one touch twice.
      if (event.button.which != SDL_TOUCH_MOUSEID) OnButton(engine, event.button, space);
      break;
    // Up the screen is +y, as in the UI's reference units.
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.AddMouseMotion({float(event.motion.xrel), float(-event.motion.yrel)});
      break;
    case SDL_MOUSEWHEEL: input.AddWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(engine, event.tfinger, space); break;
    case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: OnPadAxis(input, event.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: OnPadButton(input, event.cbutton); break;
    case SDL_WINDOWEVENT: OnWindow(engine, event.window); break;
    default: break;
  }
  return true;
}

}  // namespace hf

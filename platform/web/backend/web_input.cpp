/*
 * Turns the browser's keyboard, mouse, touch, focus and gamepad state into the engine's input. The
 * html5.h callbacks do little more than translate one browser event into a WebInput::Event and
 * queue it; Poll later drains the queue in order of arrival, where the engine's state is at hand
 * to decide between match and UI. Two things bypass the queue: the pointer lock's state, stored
 * the moment it changes, and the gamepad, sampled at the end of each Poll. HoldPointerFor compares
 * what the controls want with what the browser granted.
 */
#include "platform/web/backend/web_input.h"

#include <emscripten/html5.h>

#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/input/controls.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

// Other buttons, such as a mouse's back and forward, give nothing, and OnMouse then leaves them to
// the browser.
std::optional<MouseButton> MouseButtonFor(unsigned short button) {
  if (button == 0) return MouseButton::Left;
  if (button == 1) return MouseButton::Middle;
  if (button == 2) return MouseButton::Right;
  return std::nullopt;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  auto key = KeyForCode(e->code);
  // An unknown key returns false and keeps its browser meaning. A repeat of a known key is
  // swallowed without being queued, so a held key goes in as one KeyDown.
  if (!key || e->repeat) return key.has_value();
  static_cast<WebInput*>(data)->Queue(
      {type == EMSCRIPTEN_EVENT_KEYDOWN ? WebInput::Kind::KeyDown : WebInput::Kind::KeyUp, *key});
  return EM_TRUE;  // the page does not scroll with the arrows or Space
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto& input = *static_cast<WebInput*>(data);
  WebInput::Event event{WebInput::Kind::Motion};
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // movementY grows down the page, while Event::delta has +y up. Relative movement is used
    // because it still arrives under pointer lock, when the cursor's position stands still.
    event.delta = {static_cast<float>(e->movementX), static_cast<float>(-e->movementY)};
    input.Queue(event);
    return EM_FALSE;
  }
  auto button = MouseButtonFor(e->button);
  if (!button) return EM_FALSE;
  event.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebInput::Kind::ButtonDown : WebInput::Kind::ButtonUp;
  event.button = *button;
  event.at = {static_cast<float>(e->targetX), static_cast<float>(e->targetY)};
  input.Queue(event);
  return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* data) {
  WebInput::Event event{WebInput::Kind::Wheel};
  // One notch of a mouse wheel is about 100 pixels of deltaY, down the page.
  float steps = e->deltaMode == DOM_DELTA_PIXEL ? static_cast<float>(-e->deltaY / 100) : static_cast<float>(-e->deltaY);
  // A pixel deltaY of 100 gives -1 step; in the other modes the number counts as steps itself, so
  // 3 lines give -3.
  event.delta = {steps, 0};
  static_cast<WebInput*>(data)->Queue(event);
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto& input = *static_cast<WebInput*>(data);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list holds the touches that did not change too; without this check, a second finger's
    // Down would be queued for the first finger again.
    if (!t.isChanged) continue;
    WebInput::Event event{WebInput::Kind::Finger};
    event.finger = t.identifier;
    event.at = {static_cast<float>(t.targetX), static_cast<float>(t.targetY)};
    event.phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchPhase::Down
                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Move
                                                       : TouchPhase::Up;
    // A cancelled touch (the browser took it over) clicks nothing.
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) event.delta = {1, 0};
    input.Queue(event);
  }
  return EM_TRUE;  // no emulated mouse events, no page scrolling
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  auto& input = *static_cast<WebInput*>(data);
  // Hiding the page and losing the window's focus can both be reported for one switch of tabs, so
  // FocusLost may be queued twice in a row.
  input.Queue({e->hidden ? WebInput::Kind::FocusLost : WebInput::Kind::FocusGained});
  return EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* data) {
  static_cast<WebInput*>(data)->Queue(
      {type == EMSCRIPTEN_EVENT_BLUR ? WebInput::Kind::FocusLost : WebInput::Kind::FocusGained});
  return EM_FALSE;
}

EM_BOOL OnPointerLock(int, const EmscriptenPointerlockChangeEvent* e, void* data) {
  // Stored at once instead of queued, so HoldPointerFor sees the browser's latest answer,
  // including a lock the player ended with Escape.
  static_cast<WebInput*>(data)->SetPointerLocked(e->isActive);
  return EM_FALSE;
}

// The standard gamepad layout: sticks on axes 0-3 (+y down), A is button 0,
// X button 2, the right trigger button 7 (its analog value).
// Buttons go in only when they change: an idle pad does not claim to be the device in use.
void ReadPad(InputState& input, const EmscriptenGamepadEvent& pad, std::array<bool, 2>& buttons) {
  // An axis or button the pad does not have reads as centred or not held.
  auto axis = [&](int i) { return i < pad.numAxes ? static_cast<float>(pad.axis[i]) : 0.0f; };
  auto value = [&](int b) { return b < pad.numButtons ? static_cast<float>(pad.analogButton[b]) : 0.0f; };
  auto held = [&](int b) { return b < pad.numButtons && pad.digitalButton[b]; };
  input.SetPad(PadAxis::LeftX, axis(0));
  // The browser's stick axes grow downward; the sign is turned so that up is positive.
  input.SetPad(PadAxis::LeftY, -axis(1));
  input.SetPad(PadAxis::RightX, axis(2));
  input.SetPad(PadAxis::RightY, -axis(3));
  input.SetPad(PadAxis::RightTrigger, value(7));
  const std::array<bool, 2> now{held(0), held(2)};
  const PadButton names[] = {PadButton::South, PadButton::West};
  // A button held for two polls goes in once: the first sees false become true, the second finds
  // no difference.
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i] != buttons[i]) input.SetPadButton(names[i], now[i]);
  buttons = now;
}

}  // namespace

// Codes name a key's place, not its letter, so W, A, S and D keep their shape on any keyboard
// layout. Codes outside the table give nothing.
std::optional<Key> KeyForCode(const std::string& code) {
  // clang-format off
  static const std::pair<const char*, Key> kKeys[] = {
      {"KeyW", Key::W},         {"KeyA", Key::A},         {"KeyS", Key::S},
      {"KeyD", Key::D},         {"KeyQ", Key::Q},         {"KeyE", Key::E},
      {"KeyR", Key::R},         {"KeyF", Key::F},         {"Space", Key::Space},
      {"ShiftLeft", Key::LeftShift}, {"ControlLeft", Key::LeftControl}, {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
  };
  // clang-format on
  for (const auto& [name, key] : kKeys)
    if (code == name) return key;
  return std::nullopt;
}

void WebInput::Listen(const char* canvasSelector) {
  // Keeps a copy of the selector, as HoldPointerFor needs it long after this call.
  canvas_ = canvasSelector;
  const char* canvas = canvas_.c_str();
  // Keys are heard on the window, so the canvas need not have the keyboard focus; mouse and touch
  // are heard on the canvas alone.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_wheel_callback(canvas, this, EM_FALSE, OnWheel);
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
  emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, OnPointerLock);
  listening_ = true;
}

WebInput::~WebInput() {
  if (!listening_) return;
  // Removes the listeners registered through html5.h for the whole program, not just this
  // object's. An object that never listened therefore returns before it.
  emscripten_html5_remove_all_event_listeners();
}

// Gives each touch a small id for its whole life, from Down to Up. Ids count on from 1 and are not
// handed out again: if fingers 1 and 2 are down and 2 lifts and lands again, it becomes 3, even if
// the browser reuses its identifier.
void WebInput::OnFinger(InputState& input, const Event& e, const WebPointerSpace& space) {
  TouchEvent touch;
  touch.phase = e.phase;
  if (touch.phase == TouchPhase::Down && !fingers_.count(e.finger)) fingers_[e.finger] = nextFinger_++;
  auto it = fingers_.find(e.finger);
  // A Move or Up with no known Down is dropped, such as from a finger that was already down when
  // the focus was lost.
  if (it == fingers_.end()) return;
  touch.id = it->second;
  touch.pixel = {static_cast<float>(e.at.x * space.pixelRatio), static_cast<float>(e.at.y * space.pixelRatio)};
  // OnTouch marks a cancelled touch by a nonzero delta.x; finger events have no other use for
  // delta.
  touch.cancelled = e.delta.x != 0;
  // The id was copied into the touch above, so the entry can go before the touch is handed on.
  if (touch.phase == TouchPhase::Up) fingers_.erase(it);
  input.AddTouch(touch);
}

void WebInput::Poll(Engine& engine, const WebPointerSpace& space) {
  auto& input = engine.Get<InputState>();
  auto& screen = engine.Get<Screen>();
  for (const Event& e : events_) {
    switch (e.kind) {
      case Kind::KeyDown:
      case Kind::KeyUp: input.SetKey(e.key, e.kind == Kind::KeyDown); break;
      case Kind::ButtonDown:
      case Kind::ButtonUp: {
        bool down = e.kind == Kind::ButtonDown;
        // Held for the match, the cursor is hidden: every click is the match's.
        if (input.PointerCaptured()) {
          input.SetButton(e.button, down);
          break;
        }
        // In portrait an uncaptured mouse button does nothing at all, neither in the match nor in
        // the UI.
        if (space.shape.Portrait()) break;
        // From CSS pixels to drawable pixels, then to the UI's units: at a ratio of 2.5, (100, 50)
        // becomes (250, 125) before UnitsAt.
        Vec2 point = space.shape.UnitsAt(
            {static_cast<float>(e.at.x * space.pixelRatio), static_cast<float>(e.at.y * space.pixelRatio)});
        // A press on an on-screen button belongs to the UI, not to the match.
        bool onUi = ButtonFor(TopmostRaycastTarget(engine.world(), point)) != nullptr;
        if (down && !onUi && e.button == MouseButton::Left) engine.Get<ControlInput>().TakePointerAgain();
        // Only a press can be held back. A release goes in even over a UI button, or a button
        // pressed over the match and let go there would stay held.
        if (!(down && onUi)) input.SetButton(e.button, down);
        // The click is queued on release, at the point of release.
        if (e.button == MouseButton::Left && !down) engine.Get<PointerInput>().QueueClick(point);
        break;
      }
      case Kind::Motion: input.AddMouseMotion(e.delta); break;
      case Kind::Wheel: input.AddWheel(e.delta.x); break;
      case Kind::Finger: OnFinger(input, e, space); break;
      case Kind::FocusLost:
        input.ReleaseAll();
        // Fingers still on the glass lose their ids too: their later moves and lifts are ignored
        // until they touch down anew.
        fingers_.clear();
        screen.SetFocused(false);
        break;
      case Kind::FocusGained: screen.SetFocused(true); break;
    }
  }
  events_.clear();
  PollGamepad(input);
}

void WebInput::HoldPointerFor(Engine& engine) {
  bool want = engine.Get<ControlInput>().WantsPointerCapture() && engine.Get<Screen>().Focused();
  // Wanting the lock is not enough: until the browser reports it, the pointer counts as free and
  // clicks can still reach the UI.
  engine.Get<InputState>().SetPointerCaptured(want && pointerLocked_);
  // The browser is asked only when the wish changes, not on each call.
  if (want == pointerWanted_) return;
  pointerWanted_ = want;
  // Deferred: the browser locks the pointer only inside a click's handler.
  if (want)
    emscripten_request_pointerlock(canvas_.c_str(), EM_TRUE);
  else if (pointerLocked_)
    emscripten_exit_pointerlock();
}

void WebInput::PollGamepad(InputState& input) {
  // Takes the snapshot that the two gamepad calls below read from, so it has to come first. Where
  // it fails, the pad's last state stays as it is.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  EmscriptenGamepadEvent pad;
  // Only the pad at index 0 is read, and its status is asked for only when there is a pad.
  bool connected = emscripten_get_num_gamepads() > 0 &&
                   emscripten_get_gamepad_status(0, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected;
  if (!connected) {
    // A pad pulled out mid-match leaves no stick held.
    if (padSeen_) {
      // Done once, on the first poll without the pad: padSeen_ is then false, so later polls leave
      // the pad's state alone.
      for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) input.SetPad(static_cast<PadAxis>(a), 0);
      for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        if (padButtons_[b]) input.SetPadButton(static_cast<PadButton>(b), false);
      padButtons_ = {};
    }
    padSeen_ = false;
    return;
  }
  padSeen_ = true;
  ReadPad(input, pad, padButtons_);
}

}  // namespace hf

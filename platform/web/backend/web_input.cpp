#include "platform/web/backend/web_input.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_layout.h"

namespace hf {

namespace {

// A touch that travels less than this (CSS pixels) is a tap, not a drag.
constexpr float kTapSlop = 12;
constexpr float kStickDeadZone = 0.25f;
// Look speed of the right stick at full tilt, in CSS pixels of mouse motion per poll.
constexpr float kStickLook = 12;

std::optional<MouseButton> MouseButtonFor(unsigned short button) {
  if (button == 0) return MouseButton::Left;
  if (button == 1) return MouseButton::Middle;
  if (button == 2) return MouseButton::Right;
  return std::nullopt;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  auto key = KeyForCode(e->code);
  if (!key || e->repeat) return key.has_value();
  static_cast<WebInput*>(data)->Queue(
      {type == EMSCRIPTEN_EVENT_KEYDOWN ? WebInput::Kind::KeyDown : WebInput::Kind::KeyUp, *key});
  return EM_TRUE;  // the page does not scroll with the arrows or Space
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto& input = *static_cast<WebInput*>(data);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    input.Queue({WebInput::Kind::Motion, Key::Count, MouseButton::Left, {0, 0},
                 {static_cast<float>(e->movementX), static_cast<float>(-e->movementY)}});
    return EM_FALSE;
  }
  auto button = MouseButtonFor(e->button);
  if (!button) return EM_FALSE;
  Vec2 at{static_cast<float>(e->targetX), static_cast<float>(e->targetY)};
  input.Queue({type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebInput::Kind::ButtonDown : WebInput::Kind::ButtonUp, Key::Count,
               *button, at});
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto& input = *static_cast<WebInput*>(data);
  auto& touches = input.touches();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    Vec2 at{static_cast<float>(t.targetX), static_cast<float>(t.targetY)};
    auto it = std::find_if(touches.begin(), touches.end(), [&](const auto& k) { return k.id == t.identifier; });
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      touches.push_back({t.identifier, at, at, false});
      continue;
    }
    if (it == touches.end()) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      Vec2 d{at.x - it->last.x, at.y - it->last.y};
      it->last = at;
      if (std::hypot(at.x - it->start.x, at.y - it->start.y) > kTapSlop) it->moved = true;
      if (it->moved) input.Queue({WebInput::Kind::Motion, Key::Count, MouseButton::Left, {0, 0}, {d.x, -d.y}});
      continue;
    }
    // End or cancel: a short touch that stayed put is a tap.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND && !it->moved)
      input.Queue({WebInput::Kind::Tap, Key::Count, MouseButton::Left, at});
    touches.erase(it);
  }
  return EM_TRUE;  // no emulated mouse events, no page scrolling
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  auto& input = *static_cast<WebInput*>(data);
  if (e->hidden) {
    input.Queue({WebInput::Kind::ReleaseAll});
    input.MarkHidden();
  }
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
  static_cast<WebInput*>(data)->Queue({WebInput::Kind::ReleaseAll});
  return EM_FALSE;
}

}  // namespace

std::optional<Key> KeyForCode(const std::string& code) {
  static const std::pair<const char*, Key> kKeys[] = {
      {"KeyW", Key::W},         {"KeyA", Key::A},         {"KeyS", Key::S},
      {"KeyD", Key::D},         {"KeyQ", Key::Q},         {"KeyE", Key::E},
      {"KeyR", Key::R},         {"KeyF", Key::F},         {"Space", Key::Space},
      {"ShiftLeft", Key::LeftShift}, {"ControlLeft", Key::LeftControl}, {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
  };
  for (const auto& [name, key] : kKeys)
    if (code == name) return key;
  return std::nullopt;
}

void WebInput::Listen(const char* canvasSelector) {
  canvas_ = canvasSelector;
  const char* canvas = canvas_.c_str();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
  listening_ = true;
}

WebInput::~WebInput() {
  if (!listening_) return;
  emscripten_html5_remove_all_event_listeners();
}

bool WebInput::TakeHidden() { return std::exchange(hidden_, false); }

void WebInput::Poll(Engine& engine, const WebPointerSpace& space) {
  auto& input = engine.Get<InputState>();
  auto reference = [&](Vec2 css) {
    Vec2 pixel{css.x * static_cast<float>(space.pixelRatio), css.y * static_cast<float>(space.pixelRatio)};
    return DrawableToReference(pixel, space.viewport, space.drawableHeight);
  };
  for (const Event& e : events_) {
    switch (e.kind) {
      case Kind::KeyDown:
      case Kind::KeyUp:
        input.SetKey(e.key, e.kind == Kind::KeyDown);
        break;
      case Kind::ButtonDown:
      case Kind::ButtonUp: {
        bool down = e.kind == Kind::ButtonDown;
        auto point = reference(e.at);
        // A press on an on-screen button belongs to the UI, not to the match.
        bool onUi = point && ButtonFor(TopmostRaycastTarget(engine.world(), *point));
        if (!(down && onUi)) input.SetButton(e.button, down);
        if (e.button == MouseButton::Left && !down && point) engine.Get<PointerInput>().QueueClick(*point);
        break;
      }
      case Kind::Motion:
        input.AddMouseMotion(e.delta);
        break;
      case Kind::Tap:
        if (auto point = reference(e.at)) engine.Get<PointerInput>().QueueClick(*point);
        break;
      case Kind::ReleaseAll:
        input.ReleaseAll();
        padKeys_ = {};
        padFire_ = false;
        break;
    }
  }
  events_.clear();
  PollGamepad(input);
}

void WebInput::PollGamepad(InputState& input) {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  if (emscripten_get_num_gamepads() < 1) return;
  EmscriptenGamepadEvent pad;
  if (emscripten_get_gamepad_status(0, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) return;
  auto axis = [&](int i) { return i < pad.numAxes ? static_cast<float>(pad.axis[i]) : 0.0f; };
  // Left stick walks (W A S D), right stick looks, A fires, B jumps, Y reloads.
  auto pressed = [&](int b) { return b < pad.numButtons && pad.digitalButton[b]; };
  const std::pair<Key, bool> held[] = {{Key::W, axis(1) < -kStickDeadZone}, {Key::S, axis(1) > kStickDeadZone},
                                       {Key::A, axis(0) < -kStickDeadZone}, {Key::D, axis(0) > kStickDeadZone},
                                       {Key::Space, pressed(1)},           {Key::R, pressed(3)}};
  for (size_t i = 0; i < padKeys_.size(); ++i) {
    // Only changes go in, so the keyboard's keys are not let go by an idle pad.
    if (held[i].second != padKeys_[i]) input.SetKey(held[i].first, held[i].second);
    padKeys_[i] = held[i].second;
  }
  float lx = axis(2), ly = axis(3);
  if (std::hypot(lx, ly) > kStickDeadZone) input.AddMouseMotion({lx * kStickLook, -ly * kStickLook});
  bool fire = pressed(0);
  if (fire != padFire_) input.SetButton(MouseButton::Left, fire);
  padFire_ = fire;
}

}  // namespace hf

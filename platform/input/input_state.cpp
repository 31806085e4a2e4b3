#include "platform/input/input_state.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {

// Sticks rest a little off centre; below this they count as let go.
constexpr float kPadDeadZone = 0.15f;

}  // namespace

InputState::InputState(Engine&) {}

void InputState::SetKey(Key key, bool down) {
  // A press is kept until a frame has seen it, even when the key is already up again.
  if (down && !keys_[Index(key)]) pendingPressed_[Index(key)] = true;
  keys_[Index(key)] = down;
  lastDevice_ = InputDevice::KeyboardMouse;
}

void InputState::SetButton(MouseButton b, bool down) {
  buttons_[Index(b)] = down;
  lastDevice_ = InputDevice::KeyboardMouse;
}

void InputState::AddMouseMotion(Vec2 delta) {
  pendingDelta_ += delta;
  if (delta != Vec2(0, 0)) lastDevice_ = InputDevice::KeyboardMouse;
}

std::optional<Vec2> InputState::FingerAt(int id) const {
  for (auto& [down, pixel] : fingersDown_)
    if (down == id) return pixel;
  return std::nullopt;
}

void InputState::AddTouch(const TouchEvent& event) {
  auto down = std::find_if(fingersDown_.begin(), fingersDown_.end(), [&](auto& f) { return f.first == event.id; });
  bool isDown = down != fingersDown_.end();
  // A finger is down before it moves or lifts, and goes down only once.
  if ((event.phase == TouchPhase::Down) == isDown) return;
  if (event.phase == TouchPhase::Down) fingersDown_.emplace_back(event.id, event.pixel);
  if (event.phase == TouchPhase::Move) down->second = event.pixel;
  if (event.phase == TouchPhase::Up) fingersDown_.erase(down);
  pendingTouches_.push_back(event);
  lastDevice_ = InputDevice::Touch;
}

void InputState::SetPad(PadAxis axis, float value) {
  value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  if (std::abs(value) < kPadDeadZone) value = 0;
  pad_[Index(axis)] = value;
  if (value != 0) lastDevice_ = InputDevice::Gamepad;
}

void InputState::SetPadButton(PadButton b, bool down) {
  if (down && !padButtons_[Index(b)]) pendingPadPressed_[Index(b)] = true;
  padButtons_[Index(b)] = down;
  lastDevice_ = InputDevice::Gamepad;
}

void InputState::ReleaseAll() {
  keys_.fill(false);
  buttons_.fill(false);
  pad_.fill(0);
  padButtons_.fill(false);
  for (auto& [id, pixel] : fingersDown_) pendingTouches_.push_back({id, TouchPhase::Up, pixel, true});
  fingersDown_.clear();
  // A pose from before is stale: the match waits for the sensor's next one.
  motion_.reset();
}

void InputState::BeginFrame() {
  pressed_ = pendingPressed_;
  pendingPressed_.fill(false);
  padPressed_ = pendingPadPressed_;
  pendingPadPressed_.fill(false);
  delta_ = pendingDelta_;
  pendingDelta_ = {0, 0};
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
  touches_.swap(pendingTouches_);
  pendingTouches_.clear();
}

}  // namespace hf

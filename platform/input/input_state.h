#pragma once
// What the player's devices report, for the controls of a match: keyboard and
// mouse, fingers on a touch screen, and a gamepad. A backend fills it (the
// window build from SDL, a phone or browser build from its own events);
// headless it stays empty unless a test or the driver feeds it.
//
// What arrives between two frames is handed to the next frame as a whole, so
// a frame reads one consistent picture: keys held, keys pressed since the last
// frame, the mouse movement since the last frame, and the touch events since
// the last frame in the order they happened.
//
// Touches are in screen pixels from the top-left corner (as screens report
// them), each finger with an id that is unique while it is down. Gameplay
// code does not read this directly: ControlInput (controls.h) turns it into
// one control state and hands taps on buttons to the UI.
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/types.h"
#include "platform/engine/engine.h"
#include "platform/input/motion_look.h"

namespace hf {

enum class Key { W, A, S, D, Q, E, R, F, Space, LeftShift, LeftControl, Up, Down, Left, Right, Count };
enum class MouseButton { Left, Right, Middle, Count };
enum class TouchPhase { Down, Move, Up };
// Sticks run -1..1 with +y up; the trigger 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, RightTrigger, Count };
// By position on the pad: South is A on most pads, West is X.
enum class PadButton { South, West, Count };
enum class InputDevice { None, KeyboardMouse, Touch, Gamepad };

struct TouchEvent {
  int id = 0;
  TouchPhase phase = TouchPhase::Down;
  Vec2 pixel{0, 0};
  // An Up that is no lift by the player (the game lost focus): it clicks nothing.
  bool cancelled = false;
};

class InputState : public Service {
 public:
  explicit InputState(Engine& engine);

  // Read during a frame.
  bool KeyHeld(Key key) const { return keys_[Index(key)]; }
  bool KeyPressed(Key key) const { return pressed_[Index(key)]; }
  bool ButtonHeld(MouseButton b) const { return buttons_[Index(b)]; }
  Vec2 MouseDelta() const { return delta_; }
  float WheelDelta() const { return wheel_; }
  const std::vector<TouchEvent>& Touches() const { return touches_; }
  float Pad(PadAxis axis) const { return pad_[Index(axis)]; }
  bool PadHeld(PadButton b) const { return padButtons_[Index(b)]; }
  bool PadPressed(PadButton b) const { return padPressed_[Index(b)]; }
  // The device the player last used; the touch controls show while it is Touch.
  InputDevice LastDevice() const { return lastDevice_; }
  // Where a finger that is down was last reported, in pixels.
  std::optional<Vec2> FingerAt(int id) const;
  // The backend holds the mouse for the match (relative mode, no cursor):
  // only then does mouse movement turn the view.
  bool PointerCaptured() const { return captured_; }
  // The device's latest pose from its motion sensor, if it has one and reported.
  const std::optional<MotionSample>& Motion() const { return motion_; }
  // Whether the device may have a motion sensor (set by the backend): the settings offer gyro aiming only then.
  bool HasMotionSensor() const { return motionSensor_; }

  // Fed by a backend between frames.
  void SetKey(Key key, bool down);
  void SetButton(MouseButton b, bool down);
  void AddMouseMotion(Vec2 delta);
  void AddWheel(float steps) { pendingWheel_ += steps; }
  void AddTouch(const TouchEvent& event);
  void SetPad(PadAxis axis, float value);
  void SetPadButton(PadButton b, bool down);
  void SetPointerCaptured(bool captured) { captured_ = captured; }
  void SetLastDevice(InputDevice device) { lastDevice_ = device; }
  // A pose is a state, not an event: the latest wins. It says nothing of the device in use.
  void SetMotion(const MotionSample& pose) { motion_ = pose; }
  void SetMotionSensor(bool present) { motionSensor_ = present; }
  // Lets go of everything (the window lost focus); fingers down are lifted, cancelled.
  void ReleaseAll();

  // The frame's "input" step: what came in since the last frame becomes this frame's.
  void BeginFrame();

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static constexpr size_t kButtons = static_cast<size_t>(MouseButton::Count);
  static constexpr size_t kAxes = static_cast<size_t>(PadAxis::Count);
  static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
  template <class E>
  static size_t Index(E e) {
    return static_cast<size_t>(e);
  }

  std::array<bool, kKeys> keys_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> pendingPressed_{};
  std::array<bool, kButtons> buttons_{};
  Vec2 delta_{0, 0}, pendingDelta_{0, 0};
  float wheel_ = 0, pendingWheel_ = 0;
  std::vector<TouchEvent> touches_, pendingTouches_;
  std::vector<std::pair<int, Vec2>> fingersDown_;  // id, last pixel
  std::array<float, kAxes> pad_{};
  std::array<bool, kPadButtons> padButtons_{}, padPressed_{}, pendingPadPressed_{};
  InputDevice lastDevice_ = InputDevice::None;
  bool captured_ = false;
  std::optional<MotionSample> motion_;
  bool motionSensor_ = false;
};

}  // namespace hf

/*
 * Merges keyboard, mouse, gamepad, touch and phone motion into one control state per frame.
 * BeginFrame looks up the match's controls, sends each touch event to the UI or the touch
 * controls, and then builds the state from what every device holds. A finger that starts on the UI
 * stays with it until it lifts, and its lift is what makes a click.
 */
#include "platform/input/controls.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/input/match_controls.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/screen.h"

namespace hf {

namespace {

// Both keys held cancel out to 0.
float Axis(const InputState& input, Key negative, Key positive) {
  return (input.KeyHeld(positive) ? 1.0f : 0.0f) - (input.KeyHeld(negative) ? 1.0f : 0.0f);
}

// Zero, negative, infinite and NaN factors become 1, so a bad setting cannot stop or reverse the
// turning.
float Speed(float factor) { return std::isfinite(factor) && factor > 0 ? factor : 1.0f; }

Vec2 Turned(Vec2 delta, float degreesPerUnit, float speed, bool invertY) {
  Vec2 look = delta * (degreesPerUnit * Speed(speed));
  if (invertY) look.y = -look.y;
  return look;
}

}  // namespace

ControlInput::ControlInput(Engine& engine) : engine_(engine), input_(engine.Get<InputState>()) {}

void ControlInput::SetLookSettings(const LookSettings& look) {
  look_ = look;
  look_.mouseSpeed = Speed(look.mouseSpeed);
  look_.touchSpeed = Speed(look.touchSpeed);
}

MatchControls* ControlInput::Match() const {
  auto* match = engine_.world().FindObjectOfType<MatchControls>();
  return match && match->enabled() ? match : nullptr;
}

bool ControlInput::PlayingByTouch() const { return input_.LastDevice() == InputDevice::Touch; }

bool ControlInput::WantsPointerCapture() const {
  return matchUp_ && !letGo_ && input_.LastDevice() != InputDevice::Touch;
}

void ControlInput::BeginFrame() {
  // An interrupted screen counts as no match, so held touches are let go and do not keep firing or
  // moving.
  MatchControls* match = engine_.Get<Screen>().Interrupted() ? nullptr : Match();
  if (!match) touch_.LetGoAll();
  // Each time the match's controls come up the mouse is taken again.
  if (match && !matchUp_) letGo_ = false;
  // Updated only after the test above, which needs last frame's value to see the controls come up.
  matchUp_ = match != nullptr;
  for (const auto& e : input_.Touches()) RouteTouch(e, match);
  Build();
  // Added after Build, which replaces the whole state and would wipe it out.
  state_.look += MotionTurn(match != nullptr);
}

// Only in a match that runs: the pause screen, a result screen or a lost
// focus forgets the zero, so the match resumes from where the phone is held then.
Vec2 ControlInput::MotionTurn(bool matchUp) {
  const auto& pose = input_.Motion();
  if (!look_.gyro || !matchUp || !pose) {
    motion_.Rezero();
    return {0, 0};
  }
  motion_.Sample(*pose);
  return motion_.Take(engine_.clock().DeltaTime());
}

bool ControlInput::OnUi(int id) const {
  return std::find(uiFingers_.begin(), uiFingers_.end(), id) != uiFingers_.end();
}

void ControlInput::RouteTouch(const TouchEvent& e, MatchControls* match) {
  auto& screen = engine_.Get<Screen>();
  Vec2 at = screen.Shape().UnitsAt(e.pixel);
  switch (e.phase) {
    case TouchPhase::Down: {
      // A button wins over a touch zone under it. Outside a match, or where the touch controls
      // refuse the finger, it belongs to the UI as well.
      bool onButton = ButtonFor(TopmostRaycastTarget(engine_.world(), at)) != nullptr;
      if (onButton || !match || !touch_.Down(e.id, at, match->Zones())) uiFingers_.push_back(e.id);
      break;
    }
    case TouchPhase::Move: touch_.Move(e.id, at); break;
    case TouchPhase::Up:
      if (OnUi(e.id)) {
        uiFingers_.erase(std::find(uiFingers_.begin(), uiFingers_.end(), e.id));
        // Nothing is clicked while the game is not on screen, nor by a finger the game let go of.
        if (!screen.Portrait() && !e.cancelled) engine_.Get<PointerInput>().QueueClick(at);
      }
      touch_.Up(e.id);
      break;
  }
}

void ControlInput::Build() {
  ControlState s;
  float dt = engine_.clock().DeltaTime();
  s.move = {Axis(input_, Key::A, Key::D), Axis(input_, Key::S, Key::W)};
  s.move += Vec2(input_.Pad(PadAxis::LeftX), input_.Pad(PadAxis::LeftY));
  s.move += touch_.MoveVector();
  // Only longer sums are shortened: W and D together give (1, 1), cut to about (0.71, 0.71), while
  // a half-tilted stick keeps its 0.5.
  if (float length = glm::length(s.move); length > 1) s.move /= length;

  if (input_.PointerCaptured())
    s.look += Turned(input_.MouseDelta(), kMouseDegreesPerCount, look_.mouseSpeed, look_.mouseInvertY);
  // Keys and sticks give a rate, so they are scaled by the frame time; mouse and touch give a
  // distance already covered and are not.
  s.look += Vec2(Axis(input_, Key::Left, Key::Right), Axis(input_, Key::Down, Key::Up)) * (kKeyDegreesPerSecond * dt);
  s.look += Vec2(input_.Pad(PadAxis::RightX), input_.Pad(PadAxis::RightY)) * (kStickDegreesPerSecond * dt);
  s.look += Turned(touch_.TakeLook(), kTouchDegreesPerUnit, look_.touchSpeed, look_.touchInvertY);

  s.fire = input_.ButtonHeld(MouseButton::Left) || input_.KeyHeld(Key::F) || input_.Pad(PadAxis::RightTrigger) > 0.5f ||
           touch_.FireHeld();
  // Reload acts once per press, while fire and jump last as long as they are held.
  s.reload = input_.KeyPressed(Key::R) || input_.PadPressed(PadButton::West) || touch_.TakeReload();
  s.jump = input_.KeyHeld(Key::Space) || input_.PadHeld(PadButton::South) || touch_.JumpHeld();
  auto device = input_.LastDevice();
  // A mouse movement in this frame turns the assist off even if touch or gamepad was the last
  // device.
  s.aimAssist = look_.aimAssist && (device == InputDevice::Touch || device == InputDevice::Gamepad) &&
                input_.MouseDelta() == Vec2(0, 0);
  state_ = s;
}

}  // namespace hf

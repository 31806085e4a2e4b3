#pragma once
// One control state for the match, built each frame from whichever devices
// the player uses: keyboard and mouse, fingers on the screen, a gamepad. The
// shooter kit reads only this, never a device.
//
// It also owns the fingers: a finger that lands on a UI button belongs to the
// UI until it lifts, and its lift clicks what is under it (through the same
// hit testing as a mouse click); other fingers work the on-screen controls of
// the active MatchControls, if any.
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/input/motion_look.h"
#include "platform/input/touch_controls.h"

namespace hf {

class MatchControls;

struct ControlState {
  Vec2 move{0, 0};  // +x right, +y forward; at most 1 long
  Vec2 look{0, 0};  // degrees to turn this frame: +x right, +y up
  bool fire = false;
  bool reload = false;  // this frame only
  bool jump = false;
  // The look came from touch or a gamepad and the player keeps aim help on (never for the mouse).
  bool aimAssist = false;
};

// The player's own look settings: a speed factor and an upside-down vertical look, per device kind.
struct LookSettings {
  float mouseSpeed = 1;
  float touchSpeed = 1;
  bool mouseInvertY = false;
  bool touchInvertY = false;
  bool aimAssist = true;  // touch and gamepad only
  bool gyro = false;      // the phone's turns turn the view (where it has a motion sensor)
};

class ControlInput : public Service {
 public:
  // Look rates at speed 1.
  static constexpr float kMouseDegreesPerCount = 0.15f;
  static constexpr float kTouchDegreesPerUnit = 0.25f;  // per reference unit dragged
  static constexpr float kKeyDegreesPerSecond = 120;
  static constexpr float kStickDegreesPerSecond = 180;

  explicit ControlInput(Engine& engine);

  const ControlState& State() const { return state_; }
  const LookSettings& Look() const { return look_; }
  void SetLookSettings(const LookSettings& look);

  // The match's controls on screen this frame (active in the hierarchy), or none.
  MatchControls* Match() const;
  const TouchControls& Touch() const { return touch_; }

  // The player's last touch, click or key was a finger: settings show the touch controls' own.
  bool PlayingByTouch() const;
  // Whether the mouse should be held (relative mode) now: while a match's
  // controls are up, unless the player let it go or plays by touch.
  bool WantsPointerCapture() const;
  // The player asked for the cursor back (Escape); a click on the world takes it again.
  void LetPointerGo() { letGo_ = true; }
  void TakePointerAgain() { letGo_ = false; }

  // The frame's "controls" step, after InputState's "input".
  void BeginFrame();

 private:
  void RouteTouch(const TouchEvent& e, MatchControls* match);
  bool OnUi(int id) const;
  void Build();
  Vec2 MotionTurn(bool matchUp);

  Engine& engine_;
  InputState& input_;
  LookSettings look_;
  ControlState state_;
  TouchControls touch_;
  MotionLook motion_;
  std::vector<int> uiFingers_;
  bool matchUp_ = false;
  bool letGo_ = false;
};

}  // namespace hf

#pragma once
// The page's input into the engine. html5.h calls back between frames; the
// events wait here and go in at the next Poll: keys (by position, as
// KeyboardEvent.code names them) and mouse buttons into InputState, a
// left-button release into a UI click (none while the mouse is held for the
// match), fingers as touches in drawable pixels (ControlInput turns them into
// the on-screen controls or UI taps), the first gamepad's sticks, right
// trigger and A/X buttons as the pad. A hidden page or a window that lost
// focus lets go of everything and takes the focus from Screen.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/input/input_state.h"
#include "platform/ui/screen_shape.h"

namespace hf {

class Engine;

struct WebPointerSpace {
  ScreenShape shape;      // in drawable pixels
  double pixelRatio = 1;  // drawable pixels per CSS pixel
};

std::optional<Key> KeyForCode(const std::string& code);

class WebInput {
 public:
  WebInput() = default;
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;
  // Registers the page's callbacks; they refer to this object until it goes.
  void Listen(const char* canvasSelector);
  ~WebInput();

  void Poll(Engine& engine, const WebPointerSpace& space);
  // Asks the page to hold the mouse (pointer lock) while the match's
  // controls want it; the browser grants it only in a click's handler.
  void HoldPointerFor(Engine& engine);

  enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Motion, Wheel, Finger, FocusLost, FocusGained };
  struct Event {
    Kind kind;
    Key key = Key::Count;
    MouseButton button = MouseButton::Left;
    Vec2 at{0, 0};     // CSS pixels of the canvas, origin top-left
    Vec2 delta{0, 0};  // CSS pixels, +y up; wheel steps in x
    long finger = 0;
    TouchPhase phase = TouchPhase::Down;
  };
  void Queue(const Event& event) { events_.push_back(event); }
  void SetPointerLocked(bool locked) { pointerLocked_ = locked; }

 private:
  void PollGamepad(InputState& input);
  void OnFinger(InputState& input, const Event& e, const WebPointerSpace& space);

  std::vector<Event> events_;
  std::map<long, int> fingers_;  // the page's touch identifiers as small stable ids
  int nextFinger_ = 1;
  bool listening_ = false;
  bool pointerLocked_ = false;
  bool pointerWanted_ = false;
  bool padSeen_ = false;
  std::array<bool, 2> padButtons_{};  // South, West
  std::string canvas_;
};

}  // namespace hf

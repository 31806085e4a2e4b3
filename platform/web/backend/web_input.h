#pragma once
// The page's input into the engine. html5.h calls back between frames; the
// events wait here and go in at the next Poll: keys (by position, as
// KeyboardEvent.code names them) and mouse into InputState, a click or a tap
// (a touch that ends near where it began) into a UI click in reference units,
// a touch drag into looking, the first gamepad's sticks and buttons into keys,
// look and fire. A hidden page or a lost focus lets go of everything.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/gl/letterbox.h"
#include "platform/input/input_state.h"

namespace hf {

class Engine;

struct WebPointerSpace {
  Viewport viewport;       // in drawable pixels
  int drawableHeight = 0;  // drawable pixels
  double pixelRatio = 1;   // drawable pixels per CSS pixel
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
  // True once, after the page was hidden (for a save and a sync).
  bool TakeHidden();

  enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp, Motion, Tap, ReleaseAll };
  struct Event {
    Kind kind;
    Key key = Key::Count;
    MouseButton button = MouseButton::Left;
    Vec2 at{0, 0};      // CSS pixels of the canvas, origin top-left
    Vec2 delta{0, 0};   // CSS pixels, +y up
  };
  void Queue(const Event& event) { events_.push_back(event); }
  void MarkHidden() { hidden_ = true; }

  struct Touch {
    long id = 0;
    Vec2 start{0, 0}, last{0, 0};
    bool moved = false;
  };
  std::vector<Touch>& touches() { return touches_; }

 private:
  void PollGamepad(InputState& input);

  std::vector<Event> events_;
  std::vector<Touch> touches_;
  bool hidden_ = false;
  bool listening_ = false;
  std::string canvas_;
  std::array<bool, 6> padKeys_{};
  bool padFire_ = false;
};

}  // namespace hf

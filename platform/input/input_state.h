#pragma once
// Keyboard and mouse as the player holds them, for gameplay code (the shooter
// kit's look and move). The window build fills it; headless it stays empty.
// What arrives between two frames is handed to the next frame as a whole, so
// a frame reads one consistent picture: keys held, keys pressed since the last
// frame, and the mouse movement since the last frame.
#include <array>
#include <cstddef>

#include "platform/core/engine.h"
#include "platform/core/types.h"

namespace hf {

enum class Key { W, A, S, D, Q, E, R, F, Space, LeftShift, LeftControl, Up, Down, Left, Right, Count };
enum class MouseButton { Left, Right, Middle, Count };

class InputState : public Service {
 public:
  explicit InputState(Engine& engine);

  // Read by game code during a frame.
  bool KeyHeld(Key key) const { return keys_[Index(key)]; }
  bool KeyPressed(Key key) const { return pressed_[Index(key)]; }
  bool ButtonHeld(MouseButton b) const { return buttons_[Index(b)]; }
  Vec2 MouseDelta() const { return delta_; }
  float WheelDelta() const { return wheel_; }

  // Fed by a backend between frames.
  void SetKey(Key key, bool down);
  void SetButton(MouseButton b, bool down) { buttons_[Index(b)] = down; }
  void AddMouseMotion(Vec2 delta) { pendingDelta_ += delta; }
  void AddWheel(float steps) { pendingWheel_ += steps; }
  // Lets go of everything (the window lost focus).
  void ReleaseAll();

  // Frame step 1: what came in since the last frame becomes this frame's.
  void BeginFrame();

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static constexpr size_t kButtons = static_cast<size_t>(MouseButton::Count);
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
};

}  // namespace hf

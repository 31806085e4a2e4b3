#include "platform/input/input_state.h"

namespace hf {

InputState::InputState(Engine& engine) {
  engine.OnPhase(FramePhase::Events, [this] { BeginFrame(); });
}

void InputState::SetKey(Key key, bool down) {
  // A press is kept until a frame has seen it, even when the key is already up again.
  if (down && !keys_[Index(key)]) pendingPressed_[Index(key)] = true;
  keys_[Index(key)] = down;
}

void InputState::ReleaseAll() {
  keys_.fill(false);
  buttons_.fill(false);
}

void InputState::BeginFrame() {
  pressed_ = pendingPressed_;
  pendingPressed_.fill(false);
  delta_ = pendingDelta_;
  pendingDelta_ = {0, 0};
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
}

}  // namespace hf

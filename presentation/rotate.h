#pragma once
// Spins its object about the world's vertical axis, a fixed step per frame:
// it keeps turning on paused screens, and its speed follows the frame rate.
#include "platform/core/reflection.h"

namespace hf {

class Rotate : public Component {
  HF_COMPONENT(Rotate)
 public:
  void Update() override;
};

}  // namespace hf

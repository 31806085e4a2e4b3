#pragma once
// A rectangle of the drawable in pixels, origin bottom-left (as the GL viewport takes it).
#include "platform/core/types.h"

namespace hf {

struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
  float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace hf

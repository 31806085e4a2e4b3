#pragma once
// Clicks arrive as events of the frame's input step: the element under the
// point is found then, as a real click would find it.
#include "platform/core/types.h"
#include "platform/engine/engine.h"

namespace hf {

class PointerInput : public Service {
 public:
  explicit PointerInput(Engine& engine) : engine_(engine) {}
  // Queues a click at a point in reference units; it lands in the next frame's event step.
  void QueueClick(Vec2 point);
  int ClicksDelivered() const { return delivered_; }

 private:
  Engine& engine_;
  int delivered_ = 0;
};

}  // namespace hf

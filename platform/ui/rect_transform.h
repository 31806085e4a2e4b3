#pragma once
// Where a UI element sits in its parent: anchors (0..1 of the parent's rect),
// a size added to the anchored span, and the transform's local position as
// the offset of its centre from the anchors' centre.
#include "platform/core/reflection.h"

namespace hf {

class RectTransform : public Component {
  HF_COMPONENT(RectTransform)
 public:
  Vec3 anchorMin{0.5f, 0.5f, 0};
  Vec3 anchorMax{0.5f, 0.5f, 0};
  Vec3 size{100, 100, 0};
};

}  // namespace hf

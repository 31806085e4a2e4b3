#pragma once
// A solid box for the kit, in the object's own space (scaled, turned and moved
// with it). Arena boxes drawn by a MeshRenderer are solid without one; an
// object that carries a KitCollider is solid only through it, so a disabled
// collider makes a decorative box that players and paintballs pass through.
#include "kit/aabb.h"
#include "platform/core/reflection.h"

namespace hf {

class KitCollider : public Component {
  HF_COMPONENT(KitCollider)
 public:
  Vec3 Center{0, 0, 0};
  Vec3 Size{1, 1, 1};

  Aabb WorldBounds() const;
};

}  // namespace hf

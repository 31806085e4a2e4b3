/*
 * Turns the collider's local box into world bounds.
 */
#include "kit/kit_collider.h"

namespace hf {

HF_DEFINE_COMPONENT(KitCollider)
void KitCollider::Reflect(TypeBuilder<KitCollider>& t) {
  HF_FIELD(t, Center);
  HF_FIELD(t, Size);
}

Aabb KitCollider::WorldBounds() const {
  const auto& object = gameObject();
  // The absolute value makes a negative Size give the same box as a positive one.
  Vec3 half = glm::abs(Size) * 0.5f;
  return BoundsOfPlacedBox(Center - half, Center + half, object.WorldPosition(), object.WorldRotation(),
                           object.WorldScale());
}

}  // namespace hf

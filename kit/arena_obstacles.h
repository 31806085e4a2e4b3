#pragma once
// What is solid in a scene: every active, enabled KitCollider, and every
// active box or cylinder MeshRenderer of an object without a KitCollider that
// is not part of the kit's own actors (the player rig, enemies, paintballs and
// splats). Cylinders count as their bounding box; the floor is the plane y = 0.
#include "kit/collision_world.h"

namespace hf {

class World;

CollisionWorld ObstaclesOf(const World& world);

}  // namespace hf

#pragma once
// What is solid in a scene: every active, enabled KitCollider (a box), and
// every active box, cylinder or sphere MeshRenderer of an object without a
// KitCollider that is not part of the kit's own actors (the player rig,
// enemies, paintballs and splats), each as its true shape. The floor is the
// plane y = 0.
#include <optional>

#include "kit/collision_world.h"

namespace hf {

class SceneObject;
class World;

// True for the player rig, an enemy, a paintball or a splat, or anything below one.
bool PartOfKitActor(const SceneObject& object);
// The object's own solid shape where it is now, if it has one (activity and actors aside).
std::optional<SolidShape> SolidShapeOf(const SceneObject& object);
// Whether the object counts as solid now.
bool IsObstacle(const SceneObject& object);

// Every obstacle of the world, by a full scan (the kit keeps a cache, KitArena).
CollisionWorld ObstaclesOf(const World& world);

}  // namespace hf

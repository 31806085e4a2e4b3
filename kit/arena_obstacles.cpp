#include "kit/arena_obstacles.h"

#include "kit/fps_enemy.h"
#include "kit/fps_player.h"
#include "kit/kit_collider.h"
#include "kit/paint_splat.h"
#include "kit/paintball.h"
#include "platform/core/world.h"
#include "platform/render/scene_3d.h"

namespace hf {

namespace {

bool IsKitActor(const SceneObject& object) {
  return object.GetComponent<FpsPlayer>() || object.GetComponent<FpsEnemy>() || object.GetComponent<Paintball>() ||
         object.GetComponent<PaintSplat>();
}

bool PartOfKitActor(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (IsKitActor(*o)) return true;
  return false;
}

// Unit box, and the usual cylinder (radius 0.5, height 2), in the object's own space.
std::optional<Aabb> LocalShapeOf(PrimitiveMesh mesh) {
  if (mesh == PrimitiveMesh::Box) return Aabb{Vec3(-0.5f), Vec3(0.5f)};
  if (mesh == PrimitiveMesh::Cylinder) return Aabb{{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
  return std::nullopt;
}

std::optional<Aabb> SolidOf(const SceneObject& object) {
  if (auto* collider = object.GetComponent<KitCollider>())
    return collider->enabled() ? std::optional(collider->WorldBounds()) : std::nullopt;
  auto* look = object.GetComponent<MeshRenderer>();
  if (!look || !look->enabled()) return std::nullopt;
  auto shape = LocalShapeOf(look->mesh);
  if (!shape || PartOfKitActor(object)) return std::nullopt;
  return BoundsOfPlacedBox(shape->min, shape->max, object.WorldPosition(), object.WorldRotation(), object.WorldScale());
}

}  // namespace

CollisionWorld ObstaclesOf(const World& world) {
  CollisionWorld solid;
  for (auto* object : world.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    if (auto box = SolidOf(*object); box && !box->IsEmpty()) solid.boxes.push_back(*box);
  }
  return solid;
}

}  // namespace hf

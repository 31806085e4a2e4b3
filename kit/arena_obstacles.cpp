/*
 * Turns scene objects into the solid shapes that moving bodies and paintballs collide with.
 * ObstaclesOf scans the world, IsObstacle filters each object and SolidShapeOf builds its shape in
 * world space. The shapes hold the placement of that moment, so an object that moves later needs
 * its shape built again.
 */
#include "kit/arena_obstacles.h"

#include <algorithm>
#include <cmath>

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
  for (auto& c : object.Components()) {
    const auto& type = c->Type();
    if (&type == &FpsPlayer::StaticType() || &type == &FpsEnemy::StaticType() || &type == &Paintball::StaticType() ||
        &type == &PaintSplat::StaticType())
      return true;
  }
  return false;
}

// The primitive meshes as drawn: unit box, cylinder of radius 0.5 and height 2, sphere 1 across.
std::optional<SolidShape> MeshShape(PrimitiveMesh mesh, const Vec3& position, const Quat& rotation, const Vec3& scale) {
  // A mirrored object has a negative scale, which would give negative half sizes and radii.
  Vec3 s = glm::abs(scale);
  switch (mesh) {
    case PrimitiveMesh::Box: return SolidShape::Box(position, s * 0.5f, rotation);
    // A cylinder has one radius, so the wider of x and z counts: scale (2, 1, 3) gives 1.5. The
    // mesh is 2 tall, so s.y is already half its height.
    case PrimitiveMesh::Cylinder: return SolidShape::Cylinder(position, 0.5f * std::max(s.x, s.z), s.y, rotation);
    case PrimitiveMesh::Sphere: return SolidShape::Sphere(position, 0.5f * std::max({s.x, s.y, s.z}));
    default: return std::nullopt;
  }
}

}  // namespace

bool PartOfKitActor(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (IsKitActor(*o)) return true;
  return false;
}

std::optional<SolidShape> SolidShapeOf(const SceneObject& object) {
  Vec3 position = object.WorldPosition(), scale = object.WorldScale();
  Quat rotation = object.WorldRotation();
  if (auto* collider = object.GetComponent<KitCollider>()) {
    // A disabled collider leaves the object without a shape; its mesh does not step in.
    if (!collider->enabled()) return std::nullopt;
    Vec3 half = glm::abs(collider->Size * scale) * 0.5f;
    // Center is in local units, so it is scaled, then turned, then moved.
    return SolidShape::Box(position + rotation * (scale * collider->Center), half, rotation);
  }
  auto* look = object.GetComponent<MeshRenderer>();
  if (!look || !look->enabled()) return std::nullopt;
  return MeshShape(look->mesh, position, rotation, scale);
}

bool IsObstacle(const SceneObject& object) {
  // The actors first: most objects that come and go (paintballs, splats) are theirs, and that test is cheaper.
  if (object.IsDestroyed() || !object.ActiveInHierarchy() || PartOfKitActor(object)) return false;
  auto shape = SolidShapeOf(object);
  return shape && !shape->bounds.IsEmpty();
}

CollisionWorld ObstaclesOf(const World& world) {
  CollisionWorld solid;
  for (auto* object : world.Objects())
    if (IsObstacle(*object)) solid.shapes.push_back(*SolidShapeOf(*object));
  return solid;
}

}  // namespace hf

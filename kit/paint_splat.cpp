/*
 * Places a flattened sphere on a surface and removes it once its age reaches Lifetime.
 * SpawnPaintSplat poses the object, gives it its look and the PaintSplat component that ages it,
 * and then hands it to the arena.
 */
#include "kit/paint_splat.h"

#include <cmath>

#include "kit/kit_arena.h"
#include "platform/render/scene_3d.h"

namespace hf {

HF_DEFINE_COMPONENT(PaintSplat)
void PaintSplat::Reflect(TypeBuilder<PaintSplat>& t) { HF_FIELD(t, Lifetime); }

void PaintSplat::Update() {
  age_ += engine().clock().DeltaTime();
  if (age_ >= Lifetime) engine().world().Destroy(&gameObject());
}

namespace {

// Thin along Y, the axis that FacingUpAlong turns onto the surface normal.
constexpr Vec3 kSplatSize{0.4f, 0.03f, 0.4f};

// Turns +Y onto `normal`.
Quat FacingUpAlong(const Vec3& normal) {
  Vec3 up{0, 1, 0};
  Vec3 n = glm::normalize(normal);
  float cosine = glm::clamp(glm::dot(up, n), -1.0f, 1.0f);
  // When the two directions are parallel the cross product vanishes and gives no axis: the same
  // direction needs no turn, and the opposite one takes a half turn about X.
  if (cosine > 0.9999f) return {1, 0, 0, 0};
  if (cosine < -0.9999f) return glm::angleAxis(glm::pi<float>(), Vec3(1, 0, 0));
  return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, n)));
}

}  // namespace

SceneObject* SpawnPaintSplat(Engine& engine, const Vec3& point, const Vec3& normal, std::shared_ptr<Material> paint,
                             SceneObject* stuckTo) {
  auto* splat = engine.world().CreateObject("PaintSplat", stuckTo);
  splat->SetWorldPosition(point);
  splat->SetWorldRotation(FacingUpAlong(normal));
  splat->transform().localScale = kSplatSize;
  auto* look = splat->AddComponent<MeshRenderer>();
  look->mesh = PrimitiveMesh::Sphere;
  look->material = std::move(paint);
  splat->AddComponent<PaintSplat>();
  engine.Get<KitArena>().KeepSplat(splat);
  return splat;
}

}  // namespace hf

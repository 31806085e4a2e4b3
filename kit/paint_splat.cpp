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

constexpr Vec3 kSplatSize{0.4f, 0.03f, 0.4f};
// A flat splat stands off a curve of radius r by r - sqrt(r^2 - (w/2)^2); past this it is wrapped.
constexpr float kFlatEnough = 0.004f;
constexpr int kStrips = 9;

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

// +Y onto `normal` and +Z onto `along` (at right angles to it).
Quat Frame(const Vec3& normal, const Vec3& along) {
  Vec3 y = glm::normalize(normal), z = glm::normalize(along), x = glm::cross(y, z);
  return glm::quat_cast(glm::mat3(x, y, z));
}

void Paint(SceneObject& object, const std::shared_ptr<Material>& paint) {
  auto* look = object.AddComponent<MeshRenderer>();
  look->mesh = PrimitiveMesh::Sphere;
  look->material = paint;
}

bool NeedsWrapping(const SplatSurface& surface) {
  float r = surface.curveRadius, half = kSplatSize.x / 2;
  return r > 0 && (r <= half || r - std::sqrt(r * r - half * half) > kFlatEnough);
}

// Strips side by side across the curve, each tangent where it lies and as long as a round splat is at
// that place; a sphere is wrapped the same way round a level axis.
void Wrap(Engine& engine, SceneObject& splat, const Vec3& point, const SplatSurface& surface,
          const std::shared_ptr<Material>& paint) {
  Vec3 normal = glm::normalize(surface.normal);
  Vec3 axis = surface.curveAxis - normal * glm::dot(surface.curveAxis, normal);
  if (glm::length(axis) < 1e-3f) {
    axis = glm::cross(normal, Vec3(0, 1, 0));
    if (glm::length(axis) < 1e-3f) axis = Vec3(1, 0, 0);
  }
  axis = glm::normalize(axis);
  float r = surface.curveRadius, width = kSplatSize.x;
  Vec3 centre = point - normal * r;
  // The splat's width as an arc on the curve, never more than half way round.
  float arc = std::min(width / r, glm::pi<float>());
  float step = arc / kStrips;
  for (int i = 0; i < kStrips; ++i) {
    float across = (static_cast<float>(i) + 0.5f) / kStrips * 2 - 1;  // -1..1 over the splat
    float angle = across * arc / 2;
    Vec3 out = glm::angleAxis(angle, axis) * normal;
    auto* strip = engine.world().CreateObject("Strip", &splat);
    strip->SetWorldPosition(centre + out * r);
    strip->SetWorldRotation(Frame(out, axis));
    // Twice the chord of one step, so neighbours overlap and read as one mark; the length of a disc there.
    float chord = 2 * r * std::sin(step / 2) * 2.0f;
    float length = width * std::sqrt(std::max(0.05f, 1 - across * across));
    strip->transform().localScale = {chord, kSplatSize.y, length};
    Paint(*strip, paint);
  }
}

}  // namespace

SceneObject* SpawnPaintSplat(Engine& engine, const Vec3& point, const SplatSurface& surface,
                             std::shared_ptr<Material> paint, SceneObject* stuckTo) {
  auto* splat = engine.world().CreateObject("PaintSplat", stuckTo);
  splat->SetWorldPosition(point);
  splat->SetWorldRotation(FacingUpAlong(surface.normal));
  if (NeedsWrapping(surface)) {
    Wrap(engine, *splat, point, surface, paint);
  } else {
    splat->transform().localScale = kSplatSize;
    Paint(*splat, paint);
  }
  splat->AddComponent<PaintSplat>();
  engine.Get<KitArena>().KeepSplat(splat);
  return splat;
}

SceneObject* SpawnPaintSplat(Engine& engine, const Vec3& point, const Vec3& normal, std::shared_ptr<Material> paint,
                             SceneObject* stuckTo) {
  return SpawnPaintSplat(engine, point, SplatSurface{normal}, std::move(paint), stuckTo);
}

}  // namespace hf

/*
 * Turns world objects into the matrices and light values that drawing needs. Rotations are
 * normalized before use, so a quaternion that has drifted from unit length adds no scale of its
 * own. The functions keep no state between calls.
 */
#include "platform/gl/scene_view.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"
#include "platform/render/scene_3d.h"

namespace hf {

namespace {
constexpr Vec3 kForward{0, 0, 1};
}

Camera* ViewingCamera(const World& world) {
  Camera* best = nullptr;
  for (auto* o : world.Objects())
    for (auto& c : o->Components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->IsActiveAndEnabled())
        if (!best || cam->depth > best->depth) best = cam;
  return best;
}

glm::mat4 ViewMatrix(const SceneObject& camera) {
  // The conjugate of a unit quaternion is its inverse, so this undoes the camera's position, then
  // its turn. A point 5 units ahead lands at z = 5, which the flip below makes -5.
  glm::mat4 toLocal = glm::mat4_cast(glm::conjugate(glm::normalize(camera.WorldRotation()))) *
                      glm::translate(glm::mat4(1), -camera.WorldPosition());
  return glm::scale(glm::mat4(1), Vec3(1, 1, -1)) * toLocal;
}

glm::mat4 ProjectionMatrix(float fieldOfViewDegrees, float aspect) {
  float fov = glm::clamp(fieldOfViewDegrees, 1.0f, 179.0f);
  return glm::perspective(glm::radians(fov), aspect > 0 ? aspect : 1.0f, kNearPlane, kFarPlane);
}

std::optional<SceneLight> FirstLight(const World& world) {
  for (auto* o : world.Objects()) {
    auto* light = o->GetComponent<Light>();
    if (!light || !light->IsActiveAndEnabled()) continue;
    Vec3 forward = glm::normalize(o->WorldRotation()) * kForward;
    Vec3 rgb{light->color.r, light->color.g, light->color.b};
    return SceneLight{-forward, rgb * std::max(0.0f, light->intensity)};
  }
  return std::nullopt;
}

std::optional<ModelTransform> ModelTransformOf(const SceneObject& object) {
  Vec3 s = object.WorldScale();
  float det = s.x * s.y * s.z;
  // Scales of (1, -1, 1) give -1 and count as mirrored; 0.00005 on each axis gives about 1.25e-13
  // and is dropped.
  if (std::abs(det) < 1e-12f) return std::nullopt;
  glm::mat4 model = glm::translate(glm::mat4(1), object.WorldPosition()) *
                    glm::mat4_cast(glm::normalize(object.WorldRotation())) * glm::scale(glm::mat4(1), s);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale, but not
  // at unit length.
  return ModelTransform{model, glm::inverseTranspose(glm::mat3(model)), det < 0};
}

}  // namespace hf

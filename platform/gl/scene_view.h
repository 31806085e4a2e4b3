#pragma once
// What the 3D pass draws from, read off the world: the camera that sets the
// view, the light, and each object's model matrix. Scene files are written
// with +X right, +Y up and +Z forward (the way the camera looks); the view
// matrix turns that into GL's eye space, which looks down -Z.
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <optional>

#include "platform/core/types.h"

namespace hf {

class Camera;
class SceneObject;
class World;

inline constexpr float kNearPlane = 0.3f;
inline constexpr float kFarPlane = 1000.0f;

// The active, enabled camera with the highest depth (the first of equals), if any.
Camera* ViewingCamera(const World& world);
glm::mat4 ViewMatrix(const SceneObject& camera);
glm::mat4 ProjectionMatrix(float fieldOfViewDegrees, float aspect);

// The first active directional light: where it comes from, and its colour times its intensity.
struct SceneLight {
  Vec3 towardLight{0, 1, 0};
  Vec3 radiance{0, 0, 0};
};
std::optional<SceneLight> FirstLight(const World& world);

// World pose and scale of an object, and the matrix its normals take; none when
// a zero scale flattens it (it would not show, and its normals have no inverse).
struct ModelTransform {
  glm::mat4 model;
  glm::mat3 normal;
  bool mirrored = false;  // an odd number of negative scales turns the faces inside out
};
std::optional<ModelTransform> ModelTransformOf(const SceneObject& object);

}  // namespace hf

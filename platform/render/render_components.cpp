/*
 * Lists the members of the material and the 3D components that reflection can reach by name, and
 * looks up material colours. The scene loader sets fields through such entries, so a member
 * missing here cannot be set from a scene file.
 */
#include "platform/render/material.h"
#include "platform/render/scene_3d.h"

namespace hf {

HF_DEFINE_RECORD(Material)
void Material::Reflect(TypeBuilder<Material>& t) {
  HF_FIELD(t, name);
  HF_FIELD(t, emission);
  // Goes through a setter because the colour is an entry in a private map.
  HF_PROPERTY(t, color, SetMainColor);
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  // A property that was not set reads as opaque white.
  return it == colors_.end() ? Color{1, 1, 1, 1} : it->second;
}

HF_DEFINE_COMPONENT(Camera)
void Camera::Reflect(TypeBuilder<Camera>& t) {
  HF_FIELD(t, fieldOfView);
  HF_FIELD(t, clearColor);
  HF_FIELD(t, depth);
}

HF_DEFINE_COMPONENT(Light)
void Light::Reflect(TypeBuilder<Light>& t) {
  HF_FIELD(t, color);
  HF_FIELD(t, intensity);
}

HF_DEFINE_COMPONENT(MeshRenderer)
void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  HF_FIELD(t, mesh);
  HF_FIELD(t, material);
}

HF_DEFINE_COMPONENT(Sky)
void Sky::Reflect(TypeBuilder<Sky>& t) {
  HF_FIELD(t, horizon);
  HF_FIELD(t, zenith);
  HF_FIELD(t, fogStart);
  HF_FIELD(t, fogEnd);
  HF_FIELD(t, fogAmount);
}

HF_DEFINE_COMPONENT(BlobShadow)
void BlobShadow::Reflect(TypeBuilder<BlobShadow>& t) {
  HF_FIELD(t, radius);
  HF_FIELD(t, opacity);
}

}  // namespace hf

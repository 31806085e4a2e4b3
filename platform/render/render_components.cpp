#include "platform/render/material.h"
#include "platform/render/scene_3d.h"

namespace hf {

HF_DEFINE_RECORD(Material)
void Material::Reflect(TypeBuilder<Material>& t) {
  t.Field("name", &Material::name);
  t.Field("emission", &Material::emission);
  t.Property("color", &Material::color, &Material::SetMainColor);
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{1, 1, 1, 1} : it->second;
}

HF_DEFINE_COMPONENT(Camera)
void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("clearColor", &Camera::clearColor);
  t.Field("depth", &Camera::depth);
}

HF_DEFINE_COMPONENT(Light)
void Light::Reflect(TypeBuilder<Light>& t) {
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
}

HF_DEFINE_COMPONENT(MeshRenderer)
void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Field("mesh", &MeshRenderer::mesh);
  t.Field("material", &MeshRenderer::material);
}

HF_DEFINE_COMPONENT(Sky)
void Sky::Reflect(TypeBuilder<Sky>& t) {
  t.Field("horizon", &Sky::horizon);
  t.Field("zenith", &Sky::zenith);
  t.Field("fogStart", &Sky::fogStart);
  t.Field("fogEnd", &Sky::fogEnd);
  t.Field("fogAmount", &Sky::fogAmount);
}

HF_DEFINE_COMPONENT(BlobShadow)
void BlobShadow::Reflect(TypeBuilder<BlobShadow>& t) {
  t.Field("radius", &BlobShadow::radius);
  t.Field("opacity", &BlobShadow::opacity);
}

}  // namespace hf

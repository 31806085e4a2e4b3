#pragma once
// 3D content as data, drawn by the window build: cameras, a directional light
// and primitive meshes with a material.
#include <memory>

#include "platform/core/reflection.h"
#include "platform/render/material.h"

namespace hf {

class Camera : public Component {
  HF_COMPONENT(Camera)
 public:
  float fieldOfView = 60;
  Color clearColor{0.35f, 0.6f, 0.9f, 1};
  int depth = 0;
};

class Light : public Component {
  HF_COMPONENT(Light)
 public:
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
};

enum class PrimitiveMesh { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4 };
HF_ENUM(PrimitiveMesh, {"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4})

class MeshRenderer : public Component {
  HF_COMPONENT(MeshRenderer)
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  std::shared_ptr<Material> material;
};

}  // namespace hf

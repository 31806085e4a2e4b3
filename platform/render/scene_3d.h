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

// The look of the air around an arena: the sky fades from `horizon` to
// `zenith` overhead, and things far away fade into the horizon's colour
// between `fogStart` and `fogEnd` metres, at most `fogAmount` of the way. The
// first active one is used; with none the camera's clear colour fills the sky
// and nothing fades.
class Sky : public Component {
  HF_COMPONENT(Sky)
 public:
  Color horizon{0.75f, 0.85f, 0.95f, 1};
  Color zenith{0.25f, 0.5f, 0.9f, 1};
  float fogStart = 25;
  float fogEnd = 120;
  float fogAmount = 0.75f;
};

// A soft dark patch on the floor (y = 0) under its object, a disc `radius`
// wide at the object's position; drawn when the quality preset has shadows.
class BlobShadow : public Component {
  HF_COMPONENT(BlobShadow)
 public:
  float radius = 0.6f;
  float opacity = 0.45f;
};

}  // namespace hf

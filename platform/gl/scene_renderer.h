#pragma once
// The 3D pass: the viewing camera's clear colour and view, every active mesh
// renderer in its material's "_Color", lit by the first directional light
// (Lambert plus a constant ambient).
#include <map>
#include <memory>

#include "platform/gl/gl_mesh.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/letterbox.h"
#include "platform/render/scene_3d.h"

namespace hf {

class World;

class SceneRenderer {
 public:
  SceneRenderer();
  // Clears the viewport (black with no camera) and draws the scene into it.
  void Draw(const World& world, const Viewport& viewport);

 private:
  const GlMesh& MeshFor(PrimitiveMesh mesh);
  void SetLight(const World& world);
  void DrawRenderer(const MeshRenderer& renderer, const glm::mat4& viewProjection);

  GlProgram program_;
  GLint mvp_, normalMatrix_, color_, towardLight_, radiance_, ambient_;
  std::map<PrimitiveMesh, std::unique_ptr<GlMesh>> meshes_;
};

}  // namespace hf

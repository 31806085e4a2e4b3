#pragma once
// The 3D pass: the viewing camera's clear colour (or the arena's sky) and
// view, every active mesh renderer in its material's "_Color", lit by the
// first directional light, faded into the sky's haze with distance, and the
// soft shadows under characters and props. The graphics quality sets the
// size it is drawn at, its anti-aliasing, the shadows and the lighting.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gl/gl_mesh.h"
#include "platform/gl/primitive_mesh.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/render_target.h"
#include "platform/gl/shadow_pass.h"
#include "platform/gl/sky_pass.h"
#include "platform/gl/viewport.h"
#include "platform/render/quality_preset.h"
#include "platform/render/scene_3d.h"

namespace hf {

class World;

class SceneRenderer {
 public:
  SceneRenderer();
  // Clears the viewport (black with no camera) and draws the scene into it.
  // `tint` is blended over everything drawn, by its alpha (a UI tint that covers the screen).
  void Draw(const World& world, const Viewport& viewport, const QualityPreset& quality, const Color& tint);
  // The size the last picture's 3D was drawn at.
  PixelSize LastRenderSize() const { return lastSize_; }
  void SetAlwaysFineMeshes(bool on) { alwaysFine_ = on; }

 private:
  const GlMesh& MeshFor(PrimitiveMesh mesh, MeshDetail detail);
  MeshDetail DetailFor(PrimitiveMesh mesh, const glm::mat4& model) const;
  void Gather(const World& world);
  void DrawScene(const Camera& camera, float aspect, const QualityPreset& quality, const Color& tint);
  void SetLight(const World& world, const QualityPreset& quality, const Sky* sky);
  void DrawRenderer(const MeshRenderer& renderer, const glm::mat4& viewProjection);

  GlProgram program_;
  GLint mvp_, model_, normalMatrix_, color_, emission_, towardLight_, radiance_, ambient_, skyFill_, groundFill_,
      detailed_, eye_, fogColor_, fog_, tint_;
  std::map<std::pair<PrimitiveMesh, MeshDetail>, std::unique_ptr<GlMesh>> meshes_;
  // For the detail of round shapes: where the camera is and how many pixels a unit at distance 1 covers.
  Vec3 eyePosition_{0};
  float pixelsPerUnitAtOne_ = 0;
  bool alwaysFine_ = false;
  SkyPass sky_;
  ShadowPass shadows_;
  RenderTarget target_;
  PixelSize lastSize_;
  const World* world_ = nullptr;
  std::vector<const MeshRenderer*> renderers_;
  std::vector<const BlobShadow*> blobs_;
  const Sky* activeSky_ = nullptr;
};

}  // namespace hf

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
#include "platform/gl/gl_program.h"
#include "platform/gl/primitive_mesh.h"
#include "platform/gl/render_target.h"
#include "platform/gl/scene_view.h"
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
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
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
  // One build of the scene's shader: the plain light or the detailed one.
  struct LightProgram {
    explicit LightProgram(const char* defines);
    GlProgram program;
    GLint viewProjection, towardLight, radiance, ambient, skyFill, groundFill, eye, fogColor, fog, tint;
  };
  // A renderer with the pose it is drawn at and its distance from the eye.
  struct Drawn {
    const MeshRenderer* renderer;
    ModelTransform transform;
    float away;
  };
  void DrawScene(const Camera& camera, float aspect, const QualityPreset& quality, const Color& tint);
  void SortNearestFirst();
  void SetLight(const LightProgram& program, const World& world, const Sky* sky);
  void DrawBatches();
  void PointInstanceAttributes(size_t first);
  // One copy of a mesh as the vertex shader reads it.
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];  // rgb and emission
  };
  struct BatchKey {
    PrimitiveMesh mesh;
    MeshDetail detail;
    bool mirrored;
    bool operator==(const BatchKey&) const = default;
  };
  struct Batch {
    BatchKey key{};
    std::vector<Instance> instances;
  };

  LightProgram plain_, detailed_;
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
  std::vector<Drawn> draws_;
  std::vector<Batch> batches_;  // kept with their room from picture to picture
  std::vector<Instance> instances_;
  GLuint instanceBuffer_ = 0;
  std::vector<const BlobShadow*> blobs_;
  const Sky* activeSky_ = nullptr;
};

}  // namespace hf

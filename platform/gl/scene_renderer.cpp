#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/world.h"
#include "platform/gl/scene_view.h"

namespace hf {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
uniform vec3 uColor;
uniform float uEmission;
uniform vec3 uTowardLight;
uniform vec3 uRadiance;
uniform vec3 uAmbient;
uniform vec3 uSkyFill;
uniform vec3 uGroundFill;
uniform float uDetailed;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec4 uTint;
out vec4 outColor;
void main() {
  vec3 n = normalize(vNormal);
  float facing = max(dot(n, uTowardLight), 0.0);
  vec3 fill = uAmbient;
  vec3 shine = vec3(0.0);
  if (uDetailed > 0.5) {
    // Sky light from above, bounce from the ground below, and a soft highlight toward the sun.
    fill = mix(uGroundFill, uSkyFill, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uEye - vWorld);
    vec3 halfway = normalize(toEye + uTowardLight);
    shine = uRadiance * pow(max(dot(n, halfway), 0.0), 24.0) * 0.15 * facing;
    shine += uSkyFill * pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.2;
  }
  vec3 lit = uColor * (fill + uRadiance * facing) + shine;
  vec3 c = mix(lit, uColor, uEmission);
  float haze = clamp((distance(uEye, vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
  // Clamped first, as the picture would be before a tint quad blended over it.
  outColor = vec4(mix(clamp(mix(c, uFogColor, haze), 0.0, 1.0), uTint.rgb, uTint.a), 1.0);
}
)";

// Sky-ish fill so faces turned away from the light still read as solid.
constexpr Vec3 kAmbient{0.35f, 0.35f, 0.38f};

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

SceneRenderer::SceneRenderer()
    : program_(kVertexShader, kFragmentShader),
      mvp_(program_.Uniform("uMvp")),
      model_(program_.Uniform("uModel")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      color_(program_.Uniform("uColor")),
      emission_(program_.Uniform("uEmission")),
      towardLight_(program_.Uniform("uTowardLight")),
      radiance_(program_.Uniform("uRadiance")),
      ambient_(program_.Uniform("uAmbient")),
      skyFill_(program_.Uniform("uSkyFill")),
      groundFill_(program_.Uniform("uGroundFill")),
      detailed_(program_.Uniform("uDetailed")),
      eye_(program_.Uniform("uEye")),
      fogColor_(program_.Uniform("uFogColor")),
      fog_(program_.Uniform("uFog")),
      tint_(program_.Uniform("uTint")) {}

const GlMesh& SceneRenderer::MeshFor(PrimitiveMesh mesh, MeshDetail detail) {
  auto& slot = meshes_[{mesh, detail}];
  if (!slot) slot = std::make_unique<GlMesh>(BuildPrimitive(mesh, detail));
  return *slot;
}

// A round shape whose outline would show its facets (an edge's bulge of a pixel
// or more: about 50 pixels of radius at the coarse cut) gets the fine mesh. Few
// shapes are ever that close, so the match keeps the cheap one.
MeshDetail SceneRenderer::DetailFor(PrimitiveMesh mesh, const glm::mat4& model) const {
  constexpr float kFineFromRadiusPixels = 48;
  if (mesh == PrimitiveMesh::Box || mesh == PrimitiveMesh::Plane) return MeshDetail::Coarse;
  if (alwaysFine_) return MeshDetail::Fine;
  float radius = 0.5f * std::max(glm::length(Vec3(model[0])), glm::length(Vec3(model[2])));
  float distance = glm::distance(Vec3(model[3]), eyePosition_);
  if (distance <= radius) return MeshDetail::Fine;
  return radius / distance * pixelsPerUnitAtOne_ >= kFineFromRadiusPixels ? MeshDetail::Fine : MeshDetail::Coarse;
}

void SceneRenderer::Draw(const World& world, const Viewport& viewport, const QualityPreset& quality,
                         const Color& tint) {
  world_ = &world;
  PixelSize size = ScaledRenderSize(viewport.width, viewport.height, quality);
  lastSize_ = size;
  bool offscreen = size.width != viewport.width || size.height != viewport.height || quality.antiAliasSamples > 1;
  Camera* camera = ViewingCamera(world);
  if (offscreen) {
    // The scissor is in the window's pixels; the off-screen picture has its own.
    glDisable(GL_SCISSOR_TEST);
    target_.Begin(size, quality.antiAliasSamples);
  }
  Color clear = camera ? camera->clearColor : Color{0, 0, 0, 1};
  Vec3 shown = glm::mix(Rgb(clear), Rgb(tint), std::clamp(tint.a, 0.0f, 1.0f));
  glClearColor(shown.r, shown.g, shown.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) DrawScene(*camera, viewport.Aspect(), quality, tint);
  if (offscreen) {
    target_.Finish(viewport);
    glEnable(GL_SCISSOR_TEST);
  }
}

void SceneRenderer::Gather(const World& world) {
  renderers_.clear();
  blobs_.clear();
  activeSky_ = nullptr;
  for (auto* o : world.Objects()) {
    if (auto* r = o->GetComponent<MeshRenderer>(); r && r->IsActiveAndEnabled()) renderers_.push_back(r);
    if (auto* b = o->GetComponent<BlobShadow>(); b && b->IsActiveAndEnabled()) blobs_.push_back(b);
    if (auto* s = o->GetComponent<Sky>(); s && !activeSky_ && s->IsActiveAndEnabled()) activeSky_ = s;
  }
}

void SceneRenderer::DrawScene(const Camera& camera, float aspect, const QualityPreset& quality, const Color& tint) {
  Gather(*world_);
  glm::mat4 projection = ProjectionMatrix(camera.fieldOfView, aspect);
  glm::mat4 viewProjection = projection * ViewMatrix(camera.gameObject());
  Vec3 eye = camera.gameObject().WorldPosition();
  eyePosition_ = eye;
  pixelsPerUnitAtOne_ = projection[1][1] * 0.5f * static_cast<float>(lastSize_.height);
  if (activeSky_) sky_.Draw(*activeSky_, viewProjection, eye, tint);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  program_.Use();
  SetLight(*world_, quality, activeSky_);
  glUniform3fv(eye_, 1, glm::value_ptr(eye));
  glUniform4f(tint_, tint.r, tint.g, tint.b, std::clamp(tint.a, 0.0f, 1.0f));
  for (auto* r : renderers_) DrawRenderer(*r, viewProjection);
  glDisable(GL_CULL_FACE);
  if (quality.blobShadows) shadows_.Draw(blobs_, viewProjection);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::SetLight(const World& world, const QualityPreset& quality, const Sky* sky) {
  auto light = FirstLight(world);
  Vec3 toward = light ? light->towardLight : Vec3(0, 1, 0);
  Vec3 radiance = light ? light->radiance : Vec3(0, 0, 0);
  glUniform3fv(towardLight_, 1, glm::value_ptr(toward));
  glUniform3fv(radiance_, 1, glm::value_ptr(radiance));
  glUniform3fv(ambient_, 1, glm::value_ptr(kAmbient));
  // The fill of the detailed light takes the sky's colours, so each arena's air tints its shadows.
  Vec3 skyFill = sky ? glm::mix(kAmbient, Rgb(sky->zenith), 0.35f) : kAmbient * 1.1f;
  Vec3 groundFill = kAmbient * 0.75f;
  glUniform3fv(skyFill_, 1, glm::value_ptr(skyFill));
  glUniform3fv(groundFill_, 1, glm::value_ptr(groundFill));
  glUniform1f(detailed_, quality.detailedLight ? 1.0f : 0.0f);
  Vec3 fogColor = sky ? Rgb(sky->horizon) : Vec3(0);
  Vec3 fog = sky ? Vec3(sky->fogStart, sky->fogEnd, std::clamp(sky->fogAmount, 0.0f, 1.0f)) : Vec3(0, 1, 0);
  glUniform3fv(fogColor_, 1, glm::value_ptr(fogColor));
  glUniform3fv(fog_, 1, glm::value_ptr(fog));
}

void SceneRenderer::DrawRenderer(const MeshRenderer& renderer, const glm::mat4& viewProjection) {
  auto transform = ModelTransformOf(renderer.gameObject());
  if (!transform) return;
  Color c = renderer.material ? renderer.material->color() : Color{1, 1, 1, 1};
  float emission = renderer.material ? std::clamp(renderer.material->emission, 0.0f, 1.0f) : 0.0f;
  glm::mat4 mvp = viewProjection * transform->model;
  glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(transform->model));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(transform->normal));
  glUniform3f(color_, c.r, c.g, c.b);
  glUniform1f(emission_, emission);
  // The view flips Z (scene files look along +Z, GL along -Z), so outward faces wind clockwise on screen.
  glFrontFace(transform->mirrored ? GL_CCW : GL_CW);
  MeshFor(renderer.mesh, DetailFor(renderer.mesh, transform->model)).Draw();
}

}  // namespace hf

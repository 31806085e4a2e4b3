#include "platform/gl/scene_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/world.h"
#include "platform/gl/scene_view.h"

namespace hf {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
uniform vec3 uColor;
uniform vec3 uTowardLight;
uniform vec3 uRadiance;
uniform vec3 uAmbient;
out vec4 outColor;
void main() {
  float facing = max(dot(normalize(vNormal), uTowardLight), 0.0);
  outColor = vec4(uColor * (uAmbient + uRadiance * facing), 1.0);
}
)";

// Sky-ish fill so faces turned away from the light still read as solid.
constexpr Vec3 kAmbient{0.35f, 0.35f, 0.38f};

}  // namespace

SceneRenderer::SceneRenderer()
    : program_(kVertexShader, kFragmentShader),
      mvp_(program_.Uniform("uMvp")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      color_(program_.Uniform("uColor")),
      towardLight_(program_.Uniform("uTowardLight")),
      radiance_(program_.Uniform("uRadiance")),
      ambient_(program_.Uniform("uAmbient")) {}

const GlMesh& SceneRenderer::MeshFor(PrimitiveMesh mesh) {
  auto& slot = meshes_[mesh];
  if (!slot) slot = std::make_unique<GlMesh>(BuildPrimitive(mesh));
  return *slot;
}

void SceneRenderer::Draw(const World& world, const Viewport& viewport) {
  Camera* camera = ViewingCamera(world);
  Color clear = camera ? camera->clearColor : Color{0, 0, 0, 1};
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;
  glm::mat4 viewProjection =
      ProjectionMatrix(camera->fieldOfView, viewport.Aspect()) * ViewMatrix(camera->gameObject());
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  program_.Use();
  SetLight(world);
  for (auto* o : world.Objects())
    if (auto* r = o->GetComponent<MeshRenderer>(); r && r->IsActiveAndEnabled()) DrawRenderer(*r, viewProjection);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::SetLight(const World& world) {
  auto light = FirstLight(world);
  Vec3 toward = light ? light->towardLight : Vec3(0, 1, 0);
  Vec3 radiance = light ? light->radiance : Vec3(0, 0, 0);
  glUniform3fv(towardLight_, 1, glm::value_ptr(toward));
  glUniform3fv(radiance_, 1, glm::value_ptr(radiance));
  glUniform3fv(ambient_, 1, glm::value_ptr(kAmbient));
}

void SceneRenderer::DrawRenderer(const MeshRenderer& renderer, const glm::mat4& viewProjection) {
  auto transform = ModelTransformOf(renderer.gameObject());
  if (!transform) return;
  Color c = renderer.material ? renderer.material->color() : Color{1, 1, 1, 1};
  glm::mat4 mvp = viewProjection * transform->model;
  glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(transform->normal));
  glUniform3f(color_, c.r, c.g, c.b);
  // The view flips Z (scene files look along +Z, GL along -Z), so outward faces wind clockwise on screen.
  glFrontFace(transform->mirrored ? GL_CCW : GL_CW);
  MeshFor(renderer.mesh).Draw();
}

}  // namespace hf

#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/world.h"
#include "platform/gl/gpu_counters.h"
#include "platform/gl/scene_view.h"

namespace hf {

namespace {

// Each shader is "#version 300 es", then the variant's defines, then its body:
// the plain and the detailed light are separate programs, since a branch on a
// uniform is run for every pixel by a software rasterizer.
constexpr const char* kVersion = "#version 300 es\n";
constexpr const char* kDetailed = "#define DETAILED 1\n";

// One draw per kind of mesh: each copy brings its pose, its normals' turn and its colour as attributes.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;  // rgb and emission
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vNormal;
out vec3 vToEye;
flat out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = aNormalMatrix * aNormal;
  vToEye = uEye - world.xyz;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
in vec3 vNormal;
in vec3 vToEye;
flat in vec4 vColor;
uniform vec3 uTowardLight;
uniform vec3 uRadiance;
uniform vec3 uAmbient;
uniform vec3 uSkyFill;
uniform vec3 uGroundFill;
uniform vec3 uFogColor;
uniform vec3 uFog;  // where the haze starts, 1 / its depth, how much of it at its end
uniform vec4 uTint;
out vec4 outColor;
void main() {
  vec3 base = vColor.rgb;
  vec3 n = normalize(vNormal);
  float facing = max(dot(n, uTowardLight), 0.0);
  float away = length(vToEye);
#ifdef DETAILED
  // Sky light from above, bounce from the ground below, and a soft highlight toward the sun.
  vec3 fill = mix(uGroundFill, uSkyFill, n.y * 0.5 + 0.5);
  vec3 toEye = vToEye / away;
  float highlight = max(dot(n, normalize(toEye + uTowardLight)), 0.0);
  float h2 = highlight * highlight, h4 = h2 * h2, h8 = h4 * h4;
  float rim = 1.0 - max(dot(n, toEye), 0.0);
  vec3 shine = uRadiance * (h8 * h8 * h8 * 0.15 * facing) + uSkyFill * (rim * rim * rim * 0.2);
  vec3 lit = base * (fill + uRadiance * facing) + shine;
#else
  vec3 lit = base * (uAmbient + uRadiance * facing);
#endif
  vec3 c = mix(lit, base, vColor.a);
  float haze = clamp((away - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
  // Clamped first, as the picture would be before a tint quad blended over it.
  outColor = vec4(mix(clamp(mix(c, uFogColor, haze), 0.0, 1.0), uTint.rgb, uTint.a), 1.0);
}
)";

std::string Source(const char* defines, const char* body) { return std::string(kVersion) + defines + body; }

// Sky-ish fill so faces turned away from the light still read as solid.
constexpr Vec3 kAmbient{0.35f, 0.35f, 0.38f};

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

SceneRenderer::LightProgram::LightProgram(const char* defines)
    : program(Source(defines, kVertexShader).c_str(), Source(defines, kFragmentShader).c_str()),
      viewProjection(program.Uniform("uViewProjection")),
      towardLight(program.Uniform("uTowardLight")),
      radiance(program.Uniform("uRadiance")),
      ambient(program.Uniform("uAmbient")),
      skyFill(program.Uniform("uSkyFill")),
      groundFill(program.Uniform("uGroundFill")),
      eye(program.Uniform("uEye")),
      fogColor(program.Uniform("uFogColor")),
      fog(program.Uniform("uFog")),
      tint(program.Uniform("uTint")) {}

SceneRenderer::SceneRenderer() : plain_(""), detailed_(kDetailed) { glGenBuffers(1, &instanceBuffer_); }

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

const GlMesh& SceneRenderer::MeshFor(PrimitiveMesh mesh, MeshDetail detail) {
  auto& slot = meshes_[{mesh, detail}];
  if (!slot) slot = std::make_unique<GlMesh>(BuildPrimitive(mesh, detail));
  return *slot;
}

// A round shape whose outline would show its facets (an edge's bulge of a pixel
// or more: about 50 pixels of radius at the coarse cut) gets the fine mesh. Few
// shapes are ever that close, so the match keeps the cheap one. One only a few
// pixels across (the enemies down the arena, the splats) takes the far cut,
// whose bulge stays near half a pixel below 8 pixels of radius: a software
// rasterizer pays for every triangle, however small.
MeshDetail SceneRenderer::DetailFor(PrimitiveMesh mesh, const glm::mat4& model) const {
  constexpr float kFineFromRadiusPixels = 48;
  constexpr float kFarBelowRadiusPixels = 8;
  if (mesh == PrimitiveMesh::Box || mesh == PrimitiveMesh::Plane) return MeshDetail::Coarse;
  if (alwaysFine_) return MeshDetail::Fine;
  float radius = 0.5f * std::max(glm::length(Vec3(model[0])), glm::length(Vec3(model[2])));
  float distance = glm::distance(Vec3(model[3]), eyePosition_);
  if (distance <= radius) return MeshDetail::Fine;
  float pixels = radius / distance * pixelsPerUnitAtOne_;
  if (pixels >= kFineFromRadiusPixels) return MeshDetail::Fine;
  return pixels < kFarBelowRadiusPixels ? MeshDetail::Far : MeshDetail::Coarse;
}

void SceneRenderer::Draw(const World& world, const Viewport& viewport, const QualityPreset& quality,
                         const Color& tint) {
  world_ = &world;
  PixelSize size = ScaledRenderSize(viewport.width, viewport.height, quality);
  lastSize_ = size;
  bool offscreen = size.width != viewport.width || size.height != viewport.height || quality.antiAliasSamples > 1;
  Camera* camera = ViewingCamera(world);
  CountPixels(static_cast<int64_t>(size.width) * size.height * std::max(1, quality.antiAliasSamples));
  if (offscreen) CountPixels(static_cast<int64_t>(viewport.width) * viewport.height);  // the stretch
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
  SortNearestFirst();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  const LightProgram& light = quality.detailedLight ? detailed_ : plain_;
  light.program.Use();
  SetLight(light, *world_, activeSky_);
  glUniform3fv(light.eye, 1, glm::value_ptr(eye));
  glUniform4f(light.tint, tint.r, tint.g, tint.b, std::clamp(tint.a, 0.0f, 1.0f));
  glUniformMatrix4fv(light.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  DrawBatches();
  glDisable(GL_CULL_FACE);
  // After the solid shapes, on the far plane: the pixels they cover are not shaded for the sky.
  if (activeSky_) sky_.Draw(*activeSky_, viewProjection, eye, tint);
  if (quality.blobShadows) shadows_.Draw(blobs_, viewProjection);
  glDisable(GL_DEPTH_TEST);
}

// Nearest first, so the depth test turns away the hidden pixels of what is drawn behind before they are shaded.
void SceneRenderer::SortNearestFirst() {
  draws_.clear();
  for (auto* r : renderers_) {
    auto transform = ModelTransformOf(r->gameObject());
    if (!transform) continue;
    float away = glm::distance(Vec3(transform->model[3]), eyePosition_);
    draws_.push_back({r, *transform, away});
  }
  std::stable_sort(draws_.begin(), draws_.end(), [](const Drawn& a, const Drawn& b) { return a.away < b.away; });
}

void SceneRenderer::SetLight(const LightProgram& program, const World& world, const Sky* sky) {
  auto light = FirstLight(world);
  Vec3 toward = light ? light->towardLight : Vec3(0, 1, 0);
  Vec3 radiance = light ? light->radiance : Vec3(0, 0, 0);
  glUniform3fv(program.towardLight, 1, glm::value_ptr(toward));
  glUniform3fv(program.radiance, 1, glm::value_ptr(radiance));
  glUniform3fv(program.ambient, 1, glm::value_ptr(kAmbient));
  // The fill of the detailed light takes the sky's colours, so each arena's air tints its shadows.
  Vec3 skyFill = sky ? glm::mix(kAmbient, Rgb(sky->zenith), 0.35f) : kAmbient * 1.1f;
  Vec3 groundFill = kAmbient * 0.75f;
  glUniform3fv(program.skyFill, 1, glm::value_ptr(skyFill));
  glUniform3fv(program.groundFill, 1, glm::value_ptr(groundFill));
  Vec3 fogColor = sky ? Rgb(sky->horizon) : Vec3(0);
  Vec3 fog = sky ? Vec3(sky->fogStart, 1 / std::max(sky->fogEnd - sky->fogStart, 0.001f),
                        std::clamp(sky->fogAmount, 0.0f, 1.0f))
                 : Vec3(0, 1, 0);
  glUniform3fv(program.fogColor, 1, glm::value_ptr(fogColor));
  glUniform3fv(program.fog, 1, glm::value_ptr(fog));
}

// The renderers gathered by kind of mesh (its shape, its cut and which way its faces wind), each kind in the order
// of its nearest member, the members nearest first: one draw per kind, however many enemies and splats.
void SceneRenderer::DrawBatches() {
  for (auto& batch : batches_) batch.instances.clear();
  size_t used = 0;
  for (const auto& drawn : draws_) {
    const MeshRenderer& renderer = *drawn.renderer;
    const ModelTransform& transform = drawn.transform;
    BatchKey key{renderer.mesh, DetailFor(renderer.mesh, transform.model), transform.mirrored};
    size_t b = 0;
    while (b < used && !(batches_[b].key == key)) ++b;
    if (b == used) {
      if (used == batches_.size()) batches_.emplace_back();
      batches_[used].key = key;
      ++used;
    }
    Color c = renderer.material ? renderer.material->color() : Color{1, 1, 1, 1};
    float emission = renderer.material ? std::clamp(renderer.material->emission, 0.0f, 1.0f) : 0.0f;
    Instance instance;
    std::copy_n(glm::value_ptr(transform.model), 16, instance.model);
    std::copy_n(glm::value_ptr(transform.normal), 9, instance.normal);
    instance.color[0] = c.r, instance.color[1] = c.g, instance.color[2] = c.b, instance.color[3] = emission;
    batches_[b].instances.push_back(instance);
  }
  instances_.clear();
  for (size_t b = 0; b < used; ++b)
    instances_.insert(instances_.end(), batches_[b].instances.begin(), batches_[b].instances.end());
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
  size_t first = 0;
  for (size_t b = 0; b < used; ++b) {
    const auto& batch = batches_[b];
    // The view flips Z (scene files look along +Z, GL along -Z), so outward faces wind clockwise on screen.
    glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);
    const GlMesh& mesh = MeshFor(batch.key.mesh, batch.key.detail);
    mesh.Bind();
    PointInstanceAttributes(first);
    mesh.DrawBoundInstances(static_cast<int>(batch.instances.size()));
    first += batch.instances.size();
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Locations 2-5 the model matrix's columns, 6-8 the normal matrix's, 9 the colour; one step per copy.
void SceneRenderer::PointInstanceAttributes(size_t first) {
  // Bound here: making a mesh on first use binds its own vertex buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Instance));
  auto at = [&](size_t offset) { return reinterpret_cast<const void*>(first * sizeof(Instance) + offset); };
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(2 + i);
    glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Instance, model) + i * 4 * sizeof(float)));
    glVertexAttribDivisor(2 + i, 1);
  }
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(6 + i);
    glVertexAttribPointer(6 + i, 3, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(Instance, normal) + i * 3 * sizeof(float)));
    glVertexAttribDivisor(6 + i, 1);
  }
  glEnableVertexAttribArray(9);
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Instance, color)));
  glVertexAttribDivisor(9, 1);
}

}  // namespace hf

/*
 * Draws each shadow as a flat square whose fragment shader fades it into a disc. One shared plane
 * mesh is scaled and moved per shadow, and blending is set up only once a visible shadow turns up.
 * The caller must have the depth test on and the solid shapes already drawn; face culling is left
 * off afterwards.
 */
#include "platform/gl/shadow_pass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/scene_object.h"
#include "platform/render/scene_3d.h"

namespace hf {

namespace {

// The plane primitive spans -5..5; its corners map to -1..1 across the disc.
constexpr float kPlaneHalf = 5;
// Lifts the disc just off a floor at y = 0, so the two do not fight over depth.
constexpr float kAboveFloor = 0.02f;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uMvp;
out vec2 vDisc;
void main() {
  vDisc = aPosition.xz / 5.0;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vDisc;
uniform float uOpacity;
out vec4 outColor;
void main() {
  float r = length(vDisc);
  outColor = vec4(0.0, 0.0, 0.0, uOpacity * (1.0 - smoothstep(0.25, 1.0, r)));
}
)";

}  // namespace

ShadowPass::ShadowPass()
    : program_(kVertexShader, kFragmentShader),
      mvp_(program_.Uniform("uMvp")),
      opacity_(program_.Uniform("uOpacity")),
      quad_(BuildPrimitive(PrimitiveMesh::Plane)) {}

void ShadowPass::Draw(const std::vector<const BlobShadow*>& shadows, const glm::mat4& viewProjection) {
  bool begun = false;
  for (auto* shadow : shadows) {
    // Written as negated tests so that NaN is skipped along with zero and negative values.
    if (!(shadow->radius > 0) || !(shadow->opacity > 0)) continue;
    if (!begun) {
      begun = true;
      program_.Use();
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // Discs share one height, so if they wrote depth, an overlapping one could be rejected
      // instead of blended.
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
    }
    Vec3 at = shadow->gameObject().WorldPosition();
    // The object's own height is ignored. A radius of 2 scales the plane by 0.4, bringing its
    // half-width of 5 to 2.
    glm::mat4 model = glm::translate(glm::mat4(1), Vec3(at.x, kAboveFloor, at.z)) *
                      glm::scale(glm::mat4(1), Vec3(shadow->radius / kPlaneHalf));
    glm::mat4 mvp = viewProjection * model;
    glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform1f(opacity_, shadow->opacity);
    quad_.Draw();
  }
  if (!begun) return;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace hf

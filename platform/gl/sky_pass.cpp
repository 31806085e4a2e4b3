#include "platform/gl/sky_pass.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace hf {

namespace {

// One triangle that covers the screen, made from the vertex number alone.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec4 uTint;
out vec4 outColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 look = normalize(far.xyz / far.w - uEye);
  float up = clamp(look.y, 0.0, 1.0);
  vec3 sky = mix(uHorizon, uZenith, sqrt(up));
  // A little darker below the horizon, where the ground would be.
  sky = mix(sky, uHorizon * 0.85, clamp(-look.y * 4.0, 0.0, 1.0));
  outColor = vec4(mix(sky, uTint.rgb, uTint.a), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass()
    : program_(kVertexShader, kFragmentShader),
      inverse_(program_.Uniform("uInverseViewProjection")),
      eye_(program_.Uniform("uEye")),
      horizon_(program_.Uniform("uHorizon")),
      zenith_(program_.Uniform("uZenith")),
      tint_(program_.Uniform("uTint")) {
  glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::Draw(const Sky& sky, const glm::mat4& viewProjection, const Vec3& eye, const Color& tint) {
  program_.Use();
  glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(inverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3f(eye_, eye.x, eye.y, eye.z);
  glUniform3f(horizon_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
  glUniform3f(zenith_, sky.zenith.r, sky.zenith.g, sky.zenith.b);
  glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace hf

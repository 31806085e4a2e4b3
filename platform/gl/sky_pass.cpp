#include "platform/gl/sky_pass.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace hf {

namespace {

// The full-screen triangle on the far plane. The direction each corner looks
// in, taken before the divide by w (the same at every corner), is linear across
// the screen, so it is worked out per corner rather than per pixel.
constexpr const char* kVertexBody = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vLook;
void main() {
  vec2 p = FullScreenCorner();
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vLook = (far.xyz - uEye * far.w) * sign(far.w);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vLook;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec4 uTint;
out vec4 outColor;
// A 4x4 ordered dither of one step of the 8-bit output: a slow gradient over a
// wide screen would otherwise show its steps as bands. Each 4x4 tile averages
// to the exact colour.
const float kBayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                   3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
float Dither() {
  ivec2 p = ivec2(gl_FragCoord.xy) & 3;
  return ((kBayer[p.y * 4 + p.x] + 0.5) / 16.0 - 0.5) / 255.0;
}
void main() {
  float y = vLook.y * inversesqrt(dot(vLook, vLook));
  vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(y, 0.0, 1.0)));
  // A little darker below the horizon, where the ground would be.
  sky = mix(sky, uHorizon * 0.85, clamp(-y * 4.0, 0.0, 1.0));
  outColor = vec4(mix(sky, uTint.rgb, uTint.a) + Dither(), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass()
    : program_(FullScreenVertexShader(kVertexBody).c_str(), kFragmentShader),
      inverse_(program_.Uniform("uInverseViewProjection")),
      eye_(program_.Uniform("uEye")),
      horizon_(program_.Uniform("uHorizon")),
      zenith_(program_.Uniform("uZenith")),
      tint_(program_.Uniform("uTint")) {}

void SkyPass::Draw(const Sky& sky, const glm::mat4& viewProjection, const Vec3& eye, const Color& tint) {
  program_.Use();
  glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(inverse_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3f(eye_, eye.x, eye.y, eye.z);
  glUniform3f(horizon_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
  glUniform3f(zenith_, sky.zenith.r, sky.zenith.g, sky.zenith.b);
  glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
  // On the far plane, where the cleared depth is: only the pixels nothing covers pass.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  triangle_.Draw();
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

}  // namespace hf

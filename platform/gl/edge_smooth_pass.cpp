/*
 * Softens jagged edges in a finished picture by redrawing it as a texture through a fragment
 * shader. The constructor builds the program and fixes what never changes between pictures; Draw
 * supplies the texel size and covers the viewport with one triangle. Output goes to whichever
 * framebuffer the caller has bound, which must not be the one the texture is attached to.
 * Construction, drawing and destruction all need the GL context current.
 */
#include "platform/gl/edge_smooth_pass.h"

#include "platform/gl/gpu_counters.h"

namespace hf {

namespace {

// Makes the corners from gl_VertexID alone: 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one
// triangle that overhangs the screen and is clipped to it. vUv runs from 0 to 2 along its sides,
// so the visible part gets exactly 0 to 1.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The edge's direction comes from the diagonal neighbours' brightness; two taps
// along it (a third of a span either side) and two more at its ends are
// blended, and the wider blend is kept unless it brings in a brightness the
// neighbourhood does not have (a thin line it would wash out).
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 outColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kSpanMax = 8.0;
const float kReduceMul = 1.0 / 8.0;
const float kReduceMin = 1.0 / 128.0;
void main() {
  vec3 middle = texture(uPicture, vUv).rgb;
  float nw = dot(texture(uPicture, vUv + vec2(-1.0, -1.0) * uTexel).rgb, kLuma);
  float ne = dot(texture(uPicture, vUv + vec2(1.0, -1.0) * uTexel).rgb, kLuma);
  float sw = dot(texture(uPicture, vUv + vec2(-1.0, 1.0) * uTexel).rgb, kLuma);
  float se = dot(texture(uPicture, vUv + vec2(1.0, 1.0) * uTexel).rgb, kLuma);
  float m = dot(middle, kLuma);
  float least = min(m, min(min(nw, ne), min(sw, se)));
  float most = max(m, max(max(nw, ne), max(sw, se)));
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.25 * kReduceMul, kReduceMin);
  float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
  along = clamp(along * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
  vec3 near = 0.5 * (texture(uPicture, vUv + along * (1.0 / 3.0 - 0.5)).rgb +
                     texture(uPicture, vUv + along * (2.0 / 3.0 - 0.5)).rgb);
  vec3 wide = near * 0.5 + 0.25 * (texture(uPicture, vUv - along * 0.5).rgb +
                                   texture(uPicture, vUv + along * 0.5).rgb);
  float w = dot(wide, kLuma);
  // A flat neighbourhood keeps its own pixel exactly.
  vec3 smoothed = (w < least || w > most) ? near : wide;
  outColor = vec4(most - least < 1.0 / 64.0 ? middle : smoothed, 1.0);
}
)";

}  // namespace

EdgeSmoothPass::EdgeSmoothPass() : program_(kVertexShader, kFragmentShader), texel_(program_.Uniform("uTexel")) {
  program_.Use();
  // Sampler uniforms hold a texture unit, not a texture name; the program keeps this 0, matching
  // the unit Draw binds to.
  glUniform1i(program_.Uniform("uPicture"), 0);
  glGenVertexArrays(1, &vao_);
}

EdgeSmoothPass::~EdgeSmoothPass() { glDeleteVertexArrays(1, &vao_); }

// `size` is the texture's, not the viewport's: a 200 x 100 picture gives steps of 0.005 and 0.01,
// one texel each way. Neither side may be 0. The viewport, the program and the disabled depth test
// and blending stay set afterwards, so later drawing must set its own.
void EdgeSmoothPass::Draw(GLuint texture, PixelSize size, const Viewport& viewport) {
  program_.Use();
  glUniform2f(texel_, 1.0f / static_cast<float>(size.width), 1.0f / static_cast<float>(size.height));
  glActiveTexture(GL_TEXTURE0);
  CountTexture(texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  CountDraw(1);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace hf

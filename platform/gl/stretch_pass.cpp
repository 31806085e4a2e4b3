/*
 * Draws a texture over a rectangle of the bound framebuffer with one triangle, setting the
 * viewport itself; the depth test, blending and face culling stay off afterwards, so a pass that
 * needs them must switch them on.
 */
#include "platform/gl/stretch_pass.h"

#include "platform/gl/gpu_counters.h"

namespace hf {

namespace {

// Clip position -1 maps to 0 and 1 to 1, so the picture exactly fills the viewport.
constexpr const char* kVertexBody = R"(
out vec2 vUv;
void main() {
  vec2 p = FullScreenCorner();
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 outColor;
void main() { outColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";

}  // namespace

StretchPass::StretchPass() : program_(FullScreenVertexShader(kVertexBody).c_str(), kFragmentShader) {
  program_.Use();
  glUniform1i(program_.Uniform("uPicture"), 0);
}

void StretchPass::Draw(GLuint texture, const Viewport& viewport) {
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  CountTexture(texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  triangle_.Draw();
}

}  // namespace hf

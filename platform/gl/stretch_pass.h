#pragma once
// Stretches the 3D's off-screen picture into the window's viewport as one
// full-screen triangle sampling it linearly. A drawn triangle, not a blit:
// software rasterizers (SwiftShader in the browser, llvmpipe) run a draw
// through their compiled pixel pipeline, while a scaling blit falls to a slow
// general copy; on two cores at a phone's 2402x1082 the blit alone halved the
// frame rate.
#include "platform/gl/full_screen_triangle.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/viewport.h"

namespace hf {

class StretchPass {
 public:
  StretchPass();
  StretchPass(const StretchPass&) = delete;
  StretchPass& operator=(const StretchPass&) = delete;

  // Draws `texture` (filtered linearly) over `viewport` of the bound framebuffer.
  void Draw(GLuint texture, const Viewport& viewport);

 private:
  GlProgram program_;
  FullScreenTriangle triangle_;
};

}  // namespace hf

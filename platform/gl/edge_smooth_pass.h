#pragma once
// Smooths the 3D picture's edges as it is stretched into the window: each
// pixel looks at its four diagonal neighbours' brightness, and where they
// show an edge it blends a few samples along the edge instead of across it.
// One full-screen triangle over a one-sample picture: a fraction of what
// multisampling every pixel costs, with most of its look on the shapes'
// outlines.
#include "platform/gl/gl_program.h"
#include "platform/gl/viewport.h"
#include "platform/render/quality_preset.h"

namespace hf {

class EdgeSmoothPass {
 public:
  EdgeSmoothPass();
  ~EdgeSmoothPass();
  EdgeSmoothPass(const EdgeSmoothPass&) = delete;
  EdgeSmoothPass& operator=(const EdgeSmoothPass&) = delete;

  // Draws `texture` (a picture of `size`, filtered linearly) into `viewport` of the bound framebuffer.
  void Draw(GLuint texture, PixelSize size, const Viewport& viewport);

 private:
  GlProgram program_;
  GLint texel_;
  GLuint vao_ = 0;
};

}  // namespace hf

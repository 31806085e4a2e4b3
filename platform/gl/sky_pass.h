#pragma once
// The sky behind the 3D scene: a gradient from the horizon's colour to the
// zenith's by how far up each pixel looks, drawn after the solid shapes into
// the pixels they leave uncovered (the depth test on).
#include <glm/mat4x4.hpp>

#include "platform/gl/full_screen_triangle.h"
#include "platform/gl/gl_program.h"
#include "platform/render/scene_3d.h"

namespace hf {

class SkyPass {
 public:
  SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  void Draw(const Sky& sky, const glm::mat4& viewProjection, const Vec3& eye, const Color& tint);

 private:
  GlProgram program_;
  GLint inverse_, eye_, horizon_, zenith_, tint_;
  FullScreenTriangle triangle_;
};

}  // namespace hf

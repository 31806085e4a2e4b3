#pragma once
// Soft blob shadows: a dark disc fading out at its rim on the floor under
// every active BlobShadow, blended over what the scene pass drew and hidden
// by whatever stands in front of it.
#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/gl/gl_mesh.h"
#include "platform/gl/gl_program.h"

namespace hf {

class BlobShadow;

class ShadowPass {
 public:
  ShadowPass();
  // Every shadow given is active and enabled.
  void Draw(const std::vector<const BlobShadow*>& shadows, const glm::mat4& viewProjection);

 private:
  GlProgram program_;
  GLint mvp_, opacity_;
  GlMesh quad_;
};

}  // namespace hf

#pragma once
// One triangle that covers the whole viewport, made from the vertex number
// alone (no vertex buffer): the passes that shade every pixel draw it.
#include <string>

#include "platform/gl/gl.h"

namespace hf {

// A vertex shader: `body` (its uniforms, outputs and main) after the version line and
// FullScreenCorner(), the clip-space corner of this vertex.
std::string FullScreenVertexShader(const char* body);

class FullScreenTriangle {
 public:
  FullScreenTriangle();
  ~FullScreenTriangle();
  FullScreenTriangle(const FullScreenTriangle&) = delete;
  FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

  // With the pass's program in use and its state set.
  void Draw() const;

 private:
  GLuint vao_ = 0;
};

}  // namespace hf

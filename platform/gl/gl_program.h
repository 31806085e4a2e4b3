#pragma once
// A linked GLSL ES 3.00 program; a compile or link failure throws with GL's log.
#include "platform/gl/gl.h"
#include "platform/gl/gpu_counters.h"

namespace hf {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const {
    CountProgram(id_);
    glUseProgram(id_);
  }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace hf

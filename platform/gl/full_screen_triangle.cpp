/*
 * Puts a shared corner function ahead of each pass's vertex shader body and draws three vertices
 * with no attributes.
 */
#include "platform/gl/full_screen_triangle.h"

#include "platform/gl/gpu_counters.h"

namespace hf {

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so clipping leaves the full square.
std::string FullScreenVertexShader(const char* body) {
  return std::string(R"(#version 300 es
vec2 FullScreenCorner() {
  return vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
}
)") + body;
}

FullScreenTriangle::FullScreenTriangle() { glGenVertexArrays(1, &vao_); }

FullScreenTriangle::~FullScreenTriangle() { glDeleteVertexArrays(1, &vao_); }

void FullScreenTriangle::Draw() const {
  glBindVertexArray(vao_);
  CountDraw(1);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace hf

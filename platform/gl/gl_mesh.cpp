/*
 * Uploads a mesh once into a vertex and an index buffer, with a vertex array recording the layout,
 * so a draw needs only that array bound. Draw binds it itself, while DrawBoundInstances relies on
 * the caller's Bind; both unbind it afterwards.
 */
#include "platform/gl/gl_mesh.h"

#include <cstddef>

#include "platform/gl/gpu_counters.h"

namespace hf {

GlMesh::GlMesh(const MeshData& data) : count_(static_cast<GLsizei>(data.indices.size())) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &indices_);
  // The vertex array records this binding, so it must stay bound until the array is unbound below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Draw() const {
  glBindVertexArray(vao_);
  CountDraw(count_ / 3);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
}

// Widened before multiplying, so the triangle total cannot overflow an int: 12 triangles in 1000
// copies count as 12000 in one draw call.
void GlMesh::DrawBoundInstances(int instances) const {
  CountDraw(static_cast<int64_t>(count_ / 3) * instances);
  glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_SHORT, nullptr, instances);
  glBindVertexArray(0);
}

}  // namespace hf

#pragma once
// A primitive's mesh on the GPU: attribute 0 position, attribute 1 normal.
#include "platform/gl/gl.h"

#include "platform/gl/primitive_mesh.h"

namespace hf {

class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void Draw() const;
  // Many copies in one draw: Bind, point the per-copy attributes (locations 2 and up) at their buffer, then
  // DrawBoundInstances.
  void Bind() const { glBindVertexArray(vao_); }
  void DrawBoundInstances(int instances) const;

 private:
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  GLsizei count_ = 0;
};

}  // namespace hf

#pragma once
// The primitive shapes a MeshRenderer can show, built on the CPU in the usual
// sizes: a unit box, a sphere of diameter 1, a capsule and a cylinder of
// radius 0.5 and height 2 along Y, a 10x10 plane facing up (+Y, one-sided).
// Triangles wind so that (b - a) x (c - a) points out of the shape.
#include <cstdint>
#include <vector>

#include "platform/core/types.h"
#include "platform/render/scene_3d.h"

namespace hf {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // three per triangle
};

// How finely round shapes are cut (boxes and planes are the same at each):
// far is for shapes a few pixels across, whose facets would not show.
enum class MeshDetail { Far, Coarse, Fine };

MeshData BuildPrimitive(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Coarse);

}  // namespace hf

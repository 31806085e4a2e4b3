#include "platform/gl/primitive_mesh.h"

#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

namespace hf {
namespace {

struct ShapeCase {
  const char* name;
  PrimitiveMesh mesh;
  Vec3 min, max;
  bool closed;  // has an inside
  MeshDetail detail = MeshDetail::Coarse;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {
 public:
  MeshData mesh = BuildPrimitive(GetParam().mesh, GetParam().detail);
  Vec3 At(size_t i) const { return mesh.vertices[mesh.indices[i]].position; }
  Vec3 FaceNormal(size_t t) const { return glm::cross(At(t + 1) - At(t), At(t + 2) - At(t)); }
};

TEST_P(PrimitiveMeshTest, IndicesMakeWholeTrianglesOfRealVertices) {
  ASSERT_FALSE(mesh.indices.empty());
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
  for (auto i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
}

TEST_P(PrimitiveMeshTest, FillsTheUsualSize) {
  Vec3 lo(1e9f), hi(-1e9f);
  for (auto& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(lo[a], GetParam().min[a], 1e-4f) << "axis " << a;
    EXPECT_NEAR(hi[a], GetParam().max[a], 1e-4f) << "axis " << a;
  }
}

TEST_P(PrimitiveMeshTest, NormalsAreUnitAndAgreeWithTheWinding) {
  for (auto& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    Vec3 face = FaceNormal(t);
    if (glm::length2(face) < 1e-12f) continue;  // the rows meeting at a pole
    for (int k = 0; k < 3; ++k)
      ASSERT_GT(glm::dot(face, mesh.vertices[mesh.indices[t + k]].normal), 0) << "triangle " << t / 3;
  }
}

// Out of a closed shape is away from its centre; the plane's out is up.
TEST_P(PrimitiveMeshTest, FacesLookOutward) {
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    Vec3 face = FaceNormal(t);
    if (glm::length2(face) < 1e-12f) continue;
    Vec3 centroid = (At(t) + At(t + 1) + At(t + 2)) / 3.0f;
    Vec3 out = GetParam().closed ? centroid : Vec3(0, 1, 0);
    ASSERT_GT(glm::dot(face, out), 0) << "triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(
        ShapeCase{"Box", PrimitiveMesh::Box, Vec3(-0.5f), Vec3(0.5f), true},
        ShapeCase{"Sphere", PrimitiveMesh::Sphere, Vec3(-0.5f), Vec3(0.5f), true},
        ShapeCase{"Capsule", PrimitiveMesh::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        ShapeCase{"Cylinder", PrimitiveMesh::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        ShapeCase{"Plane", PrimitiveMesh::Plane, {-5, 0, -5}, {5, 0, 5}, false},
        ShapeCase{"FineSphere", PrimitiveMesh::Sphere, Vec3(-0.5f), Vec3(0.5f), true, MeshDetail::Fine},
        ShapeCase{"FineCapsule", PrimitiveMesh::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, MeshDetail::Fine},
        ShapeCase{"FineCylinder", PrimitiveMesh::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, MeshDetail::Fine},
        ShapeCase{"FarSphere", PrimitiveMesh::Sphere, Vec3(-0.5f), Vec3(0.5f), true, MeshDetail::Far},
        ShapeCase{"FarCapsule", PrimitiveMesh::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, MeshDetail::Far},
        ShapeCase{"FarCylinder", PrimitiveMesh::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, MeshDetail::Far}),
    [](const auto& p) { return std::string(p.param.name); });

// A shape seen up close gets the fine cut: its outline must really be rounder.
// One a few pixels across gets the far cut, whose outline may stray from the
// circle by under 8% of the radius: under a pixel at the 8 pixels it is used below.
TEST(PrimitiveMeshDetail, EachCutOfARoundShapeHugsItsCircleAsCloseAsItsSizeOnScreenNeeds) {
  for (auto mesh : {PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder}) {
    // The largest gap between the middle of an edge along the widest rim and its true circle (radius 0.5).
    auto worstGap = [&](MeshDetail detail) {
      MeshData m = BuildPrimitive(mesh, detail);
      auto onRim = [](Vec3 p) { return std::abs(glm::length(Vec2(p.x, p.z)) - 0.5f) < 1e-4f; };
      float nearest = 0.5f;
      for (size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
          Vec3 a = m.vertices[m.indices[t + k]].position, b = m.vertices[m.indices[t + (k + 1) % 3]].position;
          if (!onRim(a) || !onRim(b) || std::abs(a.y - b.y) > 1e-4f) continue;
          nearest = std::min(nearest, glm::length(Vec2(a.x + b.x, a.z + b.z) * 0.5f));
        }
      return 0.5f - nearest;
    };
    EXPECT_LT(worstGap(MeshDetail::Fine), worstGap(MeshDetail::Coarse) / 4) << static_cast<int>(mesh);
    EXPECT_LT(worstGap(MeshDetail::Coarse), worstGap(MeshDetail::Far)) << static_cast<int>(mesh);
    EXPECT_LT(worstGap(MeshDetail::Far), 0.5f * 0.08f) << static_cast<int>(mesh);
  }
}

}  // namespace
}  // namespace hf

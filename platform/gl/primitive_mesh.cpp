#include "platform/gl/primitive_mesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace hf {

namespace {

// Around the Y axis and pole to pole of a sphere.
struct Detail {
  int segments, rings;
};
// Coarse is what a shape usually covers on a phone; fine is for one close enough to show facets.
Detail DetailOf(MeshDetail detail) {
  switch (detail) {
    case MeshDetail::Far: return {8, 8};
    case MeshDetail::Fine: return {48, 32};
    case MeshDetail::Coarse: break;
  }
  return {16, 16};
}

uint16_t NextIndex(const MeshData& m) { return static_cast<uint16_t>(m.vertices.size()); }

// A flat quad with corners c, c+u, c+u+v, c+v; its normal is u x v.
void AddQuad(MeshData& m, Vec3 c, Vec3 u, Vec3 v) {
  Vec3 n = glm::normalize(glm::cross(u, v));
  uint16_t i = NextIndex(m);
  for (Vec3 p : {c, c + u, c + u + v, c + v}) m.vertices.push_back({p, n});
  for (int k : {0, 1, 2, 0, 2, 3}) m.indices.push_back(static_cast<uint16_t>(i + k));
}

MeshData Box() {
  MeshData m;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    Vec3 n = axes[a], u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
    AddQuad(m, 0.5f * (n - u - v), u, v);   // the +n face
    AddQuad(m, 0.5f * (-n - u - v), v, u);  // the -n face
  }
  return m;
}

MeshData Plane() {
  MeshData m;
  AddQuad(m, {-5, 0, -5}, {0, 0, 10}, {10, 0, 0});
  return m;
}

Vec3 Around(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

// Rows of vertices around Y joined into a band: row r has `segments` + 1 vertices.
void JoinRows(MeshData& m, uint16_t first, int rows, int segments) {
  for (int r = 0; r + 1 < rows; ++r)
    for (int s = 0; s < segments; ++s) {
      auto at = [&](int rr, int ss) { return static_cast<uint16_t>(first + rr * (segments + 1) + ss); };
      for (uint16_t i : {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r, s + 1)})
        m.indices.push_back(i);
    }
}

// A surface of revolution: each profile point is (radius, height) with its normal's (out, up) parts.
struct ProfilePoint {
  float radius, height, normalOut, normalUp;
};

MeshData Revolve(const std::vector<ProfilePoint>& profile, int segments) {
  MeshData m;
  for (auto& p : profile)
    for (int s = 0; s <= segments; ++s) {
      Vec3 dir = Around(-glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments));
      Vec3 normal = glm::normalize(dir * p.normalOut + Vec3(0, p.normalUp, 0));
      m.vertices.push_back({dir * p.radius + Vec3(0, p.height, 0), normal});
    }
  JoinRows(m, 0, static_cast<int>(profile.size()), segments);
  return m;
}

// A hemisphere's rows from its pole to its equator, shifted along Y.
void AddCap(std::vector<ProfilePoint>& out, float radius, float centreY, bool top, int rings) {
  for (int r = 0; r <= rings / 2; ++r) {
    float polar = glm::half_pi<float>() * static_cast<float>(r) / static_cast<float>(rings / 2);  // 0 at the pole
    float up = std::cos(polar) * (top ? 1 : -1), outward = std::sin(polar);
    out.push_back({radius * outward, centreY + radius * up, outward, up});
  }
}

MeshData Sphere(Detail d) {
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= d.rings; ++r) {
    float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(d.rings);
    profile.push_back({0.5f * std::sin(polar), 0.5f * std::cos(polar), std::sin(polar), std::cos(polar)});
  }
  return Revolve(profile, d.segments);
}

MeshData Capsule(Detail d) {
  std::vector<ProfilePoint> profile;
  AddCap(profile, 0.5f, 0.5f, true, d.rings);
  std::vector<ProfilePoint> bottom;
  AddCap(bottom, 0.5f, -0.5f, false, d.rings);
  profile.insert(profile.end(), bottom.rbegin(), bottom.rend());
  return Revolve(profile, d.segments);
}

// A disc at height y facing up or down.
void AddDisc(MeshData& m, float y, bool up, int segments) {
  Vec3 n{0, up ? 1.0f : -1.0f, 0};
  uint16_t centre = NextIndex(m);
  m.vertices.push_back({{0, y, 0}, n});
  for (int s = 0; s <= segments; ++s)
    m.vertices.push_back(
        {Around(glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments)) * 0.5f + Vec3(0, y, 0),
         n});
  for (int s = 0; s < segments; ++s) {
    auto a = static_cast<uint16_t>(centre + 1 + s), b = static_cast<uint16_t>(centre + 2 + s);
    if (!up) std::swap(a, b);
    for (uint16_t i : {centre, b, a}) m.indices.push_back(i);
  }
}

MeshData Cylinder(Detail d) {
  MeshData m = Revolve({{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}}, d.segments);
  AddDisc(m, 1, true, d.segments);
  AddDisc(m, -1, false, d.segments);
  return m;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveMesh mesh, MeshDetail detail) {
  Detail d = DetailOf(detail);
  switch (mesh) {
    case PrimitiveMesh::Box: return Box();
    case PrimitiveMesh::Sphere: return Sphere(d);
    case PrimitiveMesh::Capsule: return Capsule(d);
    case PrimitiveMesh::Cylinder: return Cylinder(d);
    case PrimitiveMesh::Plane: return Plane();
  }
  return Box();
}

}  // namespace hf

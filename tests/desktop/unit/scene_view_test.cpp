/*
 * Loads small JSON scenes and checks what the renderer would take from them: the camera that
 * views, the matrices that place points on screen, the light that shines, and each object's model
 * transform. Choices are checked by adding objects that would win if inactive or disabled ones
 * were counted. The geometry is checked by signs and angles, not by comparing whole matrices.
 */
#include "platform/gl/scene_view.h"

#include "platform/render/scene_3d.h"
#include "support/engine_fixture.h"

namespace hf::test {

class SceneViewTest : public EngineFixture {
 public:
  SceneObject* Find(const std::string& path) { return world().FindByPath(path); }
  // Where a world point lands in normalised device coordinates, seen by `camera`.
  glm::vec4 Clip(const std::string& camera, Vec3 point) {
    // Reads from right to left: world to camera, then camera to clip space. The result is not yet
    // divided by w, whose sign tells front from behind. The camera must exist in the scene, as the
    // pointer is used unchecked.
    return ProjectionMatrix(60, 16.0f / 9.0f) * ViewMatrix(*Find(camera)) * glm::vec4(point, 1);
  }
};

TEST_F(SceneViewTest, TheHighestActiveEnabledCameraViews) {
  Scene(R"({"objects": [
    {"name": "Low", "components": [{"type": "Camera", "fields": {"depth": -1}}]},
    {"name": "Main", "components": [{"type": "Camera", "fields": {"depth": 0}}]},
    {"name": "AlsoMain", "components": [{"type": "Camera", "fields": {"depth": 0}}]},
    {"name": "Off", "active": false, "components": [{"type": "Camera", "fields": {"depth": 5}}]},
    {"name": "Disabled", "components": [{"type": "Camera", "enabled": false, "fields": {"depth": 9}}]}
  ]})");
  ASSERT_NE(ViewingCamera(world()), nullptr);
  // Main and AlsoMain tie at depth 0, and the earlier one wins. Off (5) and Disabled (9) are
  // higher but do not count.
  EXPECT_EQ(ViewingCamera(world())->gameObject().Name(), "Main");
  Find("Off")->SetActive(true);
  // Once active, Off's 5 beats 0, while Disabled stays out despite its 9.
  EXPECT_EQ(ViewingCamera(world())->gameObject().Name(), "Off");
}

TEST_F(SceneViewTest, NoCameraNoView) {
  Scene(R"({"objects": [{"name": "Thing"}]})");
  EXPECT_EQ(ViewingCamera(world()), nullptr);
}

struct SightCase {
  const char* what;
  Vec3 point;
  int side;    // -1 left of centre, 0 centre, 1 right
  int height;  // -1 below centre, 0 centre, 1 above
};

// Takes only the parameter interface, because SceneViewTest already brings in the test base class
// and TestWithParam would add a second one.
class SceneViewSight : public SceneViewTest, public ::testing::WithParamInterface<SightCase> {};

// The camera stands at (0, 0, -10) turned 90 degrees right: it looks along +X.
TEST_P(SceneViewSight, PointsLandWhereTheCameraLooks) {
  Scene(R"({"objects": [{"name": "Cam", "position": [0, 0, -10], "rotation": [0, 90, 0],
    "components": [{"type": "Camera"}]}]})");
  auto c = GetParam();
  glm::vec4 clip = Clip("Cam", c.point);
  // Must come before the division: a negative w would flip the signs of x and y and make a point
  // behind look like one in front.
  ASSERT_GT(clip.w, 0) << c.what << ": behind the camera";
  Vec3 ndc = Vec3(clip) / clip.w;
  // The turn by 90 degrees leaves small rounding errors, so anything under 1e-4 counts as centred.
  auto sign = [](float v) { return std::abs(v) < 1e-4f ? 0 : (v > 0 ? 1 : -1); };
  EXPECT_EQ(sign(ndc.x), c.side) << c.what;
  EXPECT_EQ(sign(ndc.y), c.height) << c.what;
  EXPECT_LT(std::abs(ndc.z), 1) << c.what << ": outside the depth range";
}

// An unturned camera looks along +Z with +X to its right; turning it 90 degrees right carries +X
// to -Z. The camera is at z = -10, so z = -15 is 5 units to its right and z = -5 is 5 to its left.
INSTANTIATE_TEST_SUITE_P(Points, SceneViewSight,
                         ::testing::Values(SightCase{"straight ahead", {20, 0, -10}, 0, 0},
                                           SightCase{"to its right is world -Z", {20, 0, -15}, 1, 0},
                                           SightCase{"to its left is world +Z", {20, 0, -5}, -1, 0},
                                           SightCase{"up stays up", {20, 3, -10}, 0, 1},
                                           SightCase{"down stays down", {20, -3, -10}, 0, -1}),
                         [](const auto& p) { return "case" + std::to_string(p.index); });

// With no position or rotation given, the camera sits at the origin looking along +Z.
TEST_F(SceneViewTest, APointBehindTheCameraIsBehindIt) {
  Scene(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]}]})");
  EXPECT_LT(Clip("Cam", {0, 0, -5}).w, 0);
  EXPECT_GT(Clip("Cam", {0, 0, 5}).w, 0);
}

TEST_F(SceneViewTest, TheLightShinesAlongItsForwardFromTheFirstActiveOne) {
  Scene(R"({"objects": [
    {"name": "Off", "active": false, "components": [{"type": "Light"}]},
    {"name": "Down", "rotation": [90, 0, 0],
     "components": [{"type": "Light", "fields": {"color": [1, 0.5, 0.25], "intensity": 2}}]},
    {"name": "Second", "components": [{"type": "Light"}]}
  ]})");
  // Off comes first but is inactive, so Down is taken; Second is active too but comes later.
  auto light = FirstLight(world());
  ASSERT_TRUE(light);
  // Pointing down, it lights what faces up.
  EXPECT_NEAR(light->towardLight.y, 1, 1e-5f);
  EXPECT_NEAR(glm::length(light->towardLight), 1, 1e-5f);
  // Radiance is colour times intensity: (1, 0.5, 0.25) * 2 = (2, 1, 0.5).
  EXPECT_NEAR(light->radiance.r, 2, 1e-5f);
  EXPECT_NEAR(light->radiance.g, 1, 1e-5f);
  EXPECT_NEAR(light->radiance.b, 0.5f, 1e-5f);
}

TEST_F(SceneViewTest, NoActiveLightNoLight) {
  Scene(R"({"objects": [{"name": "Off", "components": [{"type": "Light", "enabled": false}]}]})");
  EXPECT_FALSE(FirstLight(world()));
}

TEST_F(SceneViewTest, AFlattenedObjectHasNoModelAndAMirroredOneTurnsItsFaces) {
  Scene(R"({"objects": [
    {"name": "Flat", "scale": [1, 0, 1]},
    {"name": "Mirror", "scale": [-1, 1, 1]},
    {"name": "Parent", "scale": [2, 2, 2], "children": [{"name": "Child", "scale": [1, -1, -1]}]}
  ]})");
  // A scale of 0 on one axis leaves a matrix with no inverse, so the result is empty and callers
  // must test it before use.
  EXPECT_FALSE(ModelTransformOf(*Find("Flat")));
  ASSERT_TRUE(ModelTransformOf(*Find("Mirror")));
  EXPECT_TRUE(ModelTransformOf(*Find("Mirror"))->mirrored);
  // Two negative axes cancel out: 2 * -2 * -2 = 8 is positive, so the winding is kept. Mirror has
  // a single negative axis, which reverses it.
  EXPECT_FALSE(ModelTransformOf(*Find("Parent/Child"))->mirrored);
}

TEST_F(SceneViewTest, NormalsStayAtRightAnglesUnderUnevenScale) {
  Scene(R"({"objects": [{"name": "Slab", "position": [5, 0, 0], "rotation": [0, 30, 0], "scale": [4, 1, 1]}]})");
  auto t = ModelTransformOf(*Find("Slab"));
  ASSERT_TRUE(t);
  // The slanted face of a unit box corner: its edge (1, -1, 0) and its normal (1, 1, 0).
  Vec3 edge = glm::mat3(t->model) * Vec3(1, -1, 0);
  // Normals need a matrix of their own. Before the rotation, the edge becomes (4, -1, 0); scaling
  // the normal the same way gives (4, 1, 0) and a dot product of 15, while the inverse scale gives
  // (0.25, 1, 0) and 1 - 1 = 0. The rotation turns both alike and changes nothing.
  Vec3 normal = t->normal * Vec3(1, 1, 0);
  EXPECT_NEAR(glm::dot(edge, normal), 0, 1e-4f);
}

}  // namespace hf::test

// What the kit treats as solid in a scene.
#include "kit/arena_obstacles.h"

#include "kit/recording_hooks.h"

namespace hf::test {
namespace {

using Obstacles = KitFixture;

TEST_F(Obstacles, ArenaBoxesAndCylindersAreSolidAndTheKitsOwnPartsAreNot) {
  Scene(R"({"objects": [
    {"name": "Wall", "position": [0, 1.5, 20], "scale": [40, 3, 1],
     "components": [{"type": "MeshRenderer"}]},
    {"name": "Pillar", "position": [5, 2, 0], "scale": [1.6, 2, 1.6],
     "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder"}}]},
    {"name": "Ball", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere"}}]},
    {"name": "Floor", "scale": [4, 1, 4], "components": [{"type": "MeshRenderer", "fields": {"mesh": "Plane"}}]},
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}], "children": [
      {"name": "GunBody", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Enemy", "components": [{"type": "FpsEnemy"}], "children": [
      {"name": "Visor", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]},
    {"name": "SwitchedOff", "components": [{"type": "MeshRenderer", "enabled": false}]}]})");
  auto solid = ObstaclesOf(world());
  ASSERT_EQ(solid.boxes.size(), 2u);
  EXPECT_EQ(solid.boxes[0].min, Vec3(-20, 0, 19.5f));
  EXPECT_EQ(solid.boxes[0].max, Vec3(20, 3, 20.5f));
  EXPECT_NEAR(solid.boxes[1].min.x, 4.2f, 1e-5f);
  EXPECT_NEAR(solid.boxes[1].max.y, 4, 1e-5f);
  EXPECT_EQ(solid.floorY, 0);
}

TEST_F(Obstacles, AColliderTakesTheRenderersPlaceAndSwitchedOffIsDecoration) {
  Scene(R"({"objects": [
    {"name": "Fence", "position": [0, 0, 5], "scale": 2, "components": [{"type": "MeshRenderer"},
      {"type": "KitCollider", "fields": {"Center": [0, 0.5, 0], "Size": [4, 1, 0.5]}}]},
    {"name": "Bush", "components": [{"type": "MeshRenderer"}, {"type": "KitCollider", "enabled": false}]},
    {"name": "InvisibleWall", "position": [10, 0, 0], "components": [{"type": "KitCollider"}]}]})");
  auto solid = ObstaclesOf(world());
  ASSERT_EQ(solid.boxes.size(), 2u);
  EXPECT_EQ(solid.boxes[0].min, Vec3(-4, 0, 4.5f));
  EXPECT_EQ(solid.boxes[0].max, Vec3(4, 2, 5.5f));
  EXPECT_EQ(solid.boxes[1].min, Vec3(9.5f, -0.5f, -0.5f));
}

TEST_F(Obstacles, ATurnedBoxIsBoundedByAllItsCorners) {
  Scene(R"({"objects": [{"name": "Crate", "rotation": [0, 45, 0], "scale": 2,
                          "components": [{"type": "MeshRenderer"}]}]})");
  auto solid = ObstaclesOf(world());
  ASSERT_EQ(solid.boxes.size(), 1u);
  EXPECT_NEAR(solid.boxes[0].max.x, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(solid.boxes[0].max.z, std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(solid.boxes[0].max.y, 1, 1e-4f);
}

}  // namespace
}  // namespace hf::test

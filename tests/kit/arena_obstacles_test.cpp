// What the kit treats as solid in a scene, and the kit's cache of it following the scene's changes.
#include "kit/arena_obstacles.h"

#include <algorithm>
#include <cmath>

#include "kit/fps_enemy.h"
#include "kit/kit_arena.h"
#include "kit/recording_hooks.h"
#include "platform/render/scene_3d.h"

namespace hf::test {
namespace {

// Loads small scenes and compares the shapes that ObstaclesOf finds in the world with bounds
// worked out by hand. The first three tests look at a single scan: which objects count, which size
// they get and how a turn is kept. The last one takes such a scan as the truth and holds
// KitArena's own list against it after each change to the scene. Where shapes are read by index,
// the tests rely on them coming in the order of the scene.
class Obstacles : public KitFixture {
 protected:
  // The lookup is dereferenced unchecked, so the path must name an object that exists. Inactive
  // objects are found too, as Arena is before it is switched on.
  SceneObject& Object(const char* path) { return *world().FindByPath(path); }
};

TEST_F(Obstacles, ArenaShapesAreSolidAsTheyAreAndTheKitsOwnPartsAreNot) {
  Scene(R"({"objects": [
    {"name": "Wall", "position": [0, 1.5, 20], "scale": [40, 3, 1],
     "components": [{"type": "MeshRenderer"}]},
    {"name": "Pillar", "position": [5, 2, 0], "scale": [1.6, 2, 1.6],
     "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder"}}]},
    {"name": "Ball", "position": [-5, 1, 0], "scale": 2, "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere"}}]},
    {"name": "Floor", "scale": [4, 1, 4], "components": [{"type": "MeshRenderer", "fields": {"mesh": "Plane"}}]},
    {"name": "FPSMain", "components": [{"type": "FpsPlayer"}], "children": [
      {"name": "GunBody", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Enemy", "components": [{"type": "FpsEnemy"}], "children": [
      {"name": "Visor", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]},
    {"name": "SwitchedOff", "components": [{"type": "MeshRenderer", "enabled": false}]}]})");
  auto solid = ObstaclesOf(world());
  // Of the eight top-level objects only Wall, Pillar and Ball give shapes. The plane counts as the
  // floor, and the meshes under the player and the enemy are passed over. This has to be an
  // ASSERT, as the lines below index the list.
  ASSERT_EQ(solid.shapes.size(), 3u);
  EXPECT_EQ(solid.shapes[0].kind, ShapeKind::Box);
  // A unit cube scaled by 40 x 3 x 1 around (0, 1.5, 20) reaches 20 to each side, from 0 to 3 in
  // height and 0.5 either way in depth.
  EXPECT_EQ(solid.shapes[0].bounds.min, Vec3(-20, 0, 19.5f));
  EXPECT_EQ(solid.shapes[0].bounds.max, Vec3(20, 3, 20.5f));
  EXPECT_EQ(solid.shapes[1].kind, ShapeKind::Cylinder);
  // The cylinder mesh is 1 across and 2 tall before scaling, so a scale of 1.6 gives radius 0.8,
  // and a scale of 2 puts the top at 2 + 2 = 4.
  EXPECT_NEAR(solid.shapes[1].half.x, 0.8f, 1e-5f);
  EXPECT_NEAR(solid.shapes[1].bounds.max.y, 4, 1e-5f);
  EXPECT_EQ(solid.shapes[2].kind, ShapeKind::Sphere);
  EXPECT_NEAR(solid.shapes[2].half.x, 1, 1e-5f);
  EXPECT_EQ(solid.floorY, 0);
}

TEST_F(Obstacles, AColliderTakesTheRenderersPlaceAndSwitchedOffIsDecoration) {
  Scene(R"({"objects": [
    {"name": "Fence", "position": [0, 0, 5], "scale": 2, "components": [{"type": "MeshRenderer"},
      {"type": "KitCollider", "fields": {"Center": [0, 0.5, 0], "Size": [4, 1, 0.5]}}]},
    {"name": "Bush", "components": [{"type": "MeshRenderer"}, {"type": "KitCollider", "enabled": false}]},
    {"name": "InvisibleWall", "position": [10, 0, 0], "components": [{"type": "KitCollider"}]}]})");
  auto solid = ObstaclesOf(world());
  // Bush gives nothing although its renderer is on, because its switched-off collider decides for
  // it.
  ASSERT_EQ(solid.shapes.size(), 2u);
  // The object's scale applies to the collider's centre and size: centre (0, 1, 0) and size 8 x 2
  // x 1, placed at z = 5. The renderer's cube would have reached only 1 to each side.
  EXPECT_EQ(solid.shapes[0].bounds.min, Vec3(-4, 0, 4.5f));
  EXPECT_EQ(solid.shapes[0].bounds.max, Vec3(4, 2, 5.5f));
  // A collider without fields is a unit cube around its object, so x starts at 10 - 0.5.
  EXPECT_EQ(solid.shapes[1].bounds.min, Vec3(9.5f, -0.5f, -0.5f));
}

TEST_F(Obstacles, ATurnedBoxKeepsItsTurn) {
  Scene(R"({"objects": [{"name": "Crate", "rotation": [0, 45, 0], "scale": 2,
                          "components": [{"type": "MeshRenderer"}]}]})");
  auto solid = ObstaclesOf(world());
  ASSERT_EQ(solid.shapes.size(), 1u);
  // Half a side is 1, so the corner of the square turned by 45 degrees lies at the square root of
  // 2, about 1.414.
  EXPECT_NEAR(solid.shapes[0].bounds.max.x, std::sqrt(2.0f), 1e-4f);
  // A line across the corner of the bounds (x + z = 2.4) misses the turned box itself; x + z = 1 does not.
  EXPECT_TRUE(solid.ClearLine({7.4f, 0.5f, -5}, {-2.6f, 0.5f, 5}));
  // The turned box fills |x| + |z| up to about 1.414, while its bounds reach a sum of 2.83 in the
  // corner. A sum of 2.4 therefore lies between the two, and a sum of 1 cuts the box.
  EXPECT_FALSE(solid.ClearLine({6, 0.5f, -5}, {-4, 0.5f, 5}));
}

// The kit's cache against a full scan, after each kind of change a match can make.
TEST_F(Obstacles, TheCacheFollowsSwitchesMovesAdditionsAndDestruction) {
  Scene(R"({"objects": [
    {"name": "Arena", "active": false, "children": [
      {"name": "Crate", "position": [0, 1, 5], "scale": 2, "components": [{"type": "MeshRenderer"}]}]},
    {"name": "Door", "position": [3, 1, 0], "components": [{"type": "MeshRenderer"}]},
    {"name": "Enemy", "position": [0, 1, 10], "components": [{"type": "FpsEnemy"}]}]})");
  auto& arena = engine().Get<KitArena>();
  // Compares the lists without regard to order: equal counts first, then a partner for each
  // scanned shape. The ASSERT leaves only this lambda, so the later steps still run after a
  // mismatch.
  auto same = [&](const char* when) {
    auto scanned = ObstaclesOf(world());
    const auto& cached = arena.Obstacles();
    ASSERT_EQ(cached.shapes.size(), scanned.shapes.size()) << when;
    for (const auto& shape : scanned.shapes) {
      bool found = std::any_of(cached.shapes.begin(), cached.shapes.end(), [&](const SolidShape& s) {
        return s.bounds.min == shape.bounds.min && s.bounds.max == shape.bounds.max && s.kind == shape.kind;
      });
      EXPECT_TRUE(found) << when;
    }
  };
  same("at the start");
  EXPECT_EQ(arena.Enemies().size(), 1u);
  Object("Arena").SetActive(true);
  same("arena switched on");
  Object("Door").transform().localPosition = {3, 1, 4};
  // A position written straight into the transform is compared only after a frame has run.
  // Switching, adding and destroying are compared at once, with no frame between.
  Frames(1);
  same("door moved");
  Object("Door").SetActive(false);
  same("door switched off");
  // Only the parent moves here. The crate's local position stays the same while its place in the
  // world changes.
  Object("Arena").transform().localPosition = {0, 0, -3};
  Frames(1);
  same("the arena's parent moved");
  auto* late = world().CreateObject("Late");
  late->AddComponent<MeshRenderer>()->mesh = PrimitiveMesh::Cylinder;
  same("a pillar added");
  late->GetComponent<MeshRenderer>()->SetEnabled(false);
  same("its renderer switched off");
  // The crate is compared twice: now, while it is only marked as destroyed, and again after the
  // frame at the end.
  world().Destroy(&Object("Arena/Crate"));
  same("the crate destroyed");
  Object("Enemy").SetActive(false);
  EXPECT_TRUE(arena.Enemies().empty());
  Frames(1);
  same("after the flush");
}

}  // namespace
}  // namespace hf::test

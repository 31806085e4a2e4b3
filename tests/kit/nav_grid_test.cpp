// The nav grid's searches stay bounded: a goal walled off from the start fails
// without a search, and a long way is found in budgeted pieces that each end
// nearer the goal.
#include "kit/nav_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace hf {
namespace {

constexpr float kRadius = 0.4f;

void Wall(CollisionWorld& world, float x0, float z0, float x1, float z1) {
  world.shapes.push_back(SolidShape::AxisBox({{x0, 0, z0}, {x1, 2, z1}}));
}

// A closed room (6 m across, walls 0.4 m thick) round the origin, and a post far away to widen the grid.
CollisionWorld Room() {
  CollisionWorld world;
  Wall(world, -3, -3, 3, -2.6f);
  Wall(world, -3, 2.6f, 3, 3);
  Wall(world, -3, -3, -2.6f, 3);
  Wall(world, 2.6f, -3, 3, 3);
  Wall(world, 14, 14, 15, 15);
  return world;
}

// Nine walls across the arena, their gaps at alternate ends: the way from one end to the other
// winds through every corridor, far more cells than one search may open.
CollisionWorld Serpentine() {
  CollisionWorld world;
  for (int k = -4; k <= 4; ++k) {
    float z = 4.0f * static_cast<float>(k);
    if (k % 2 == 0)
      Wall(world, -20, z - 0.25f, 16, z + 0.25f);
    else
      Wall(world, -16, z - 0.25f, 20, z + 0.25f);
  }
  return world;
}

TEST(NavGrid, AGoalWalledOffFromTheStartFailsWithoutASearch) {
  NavGrid grid;
  grid.Bake(Room(), kRadius);
  Vec3 inside{0, 0, 0}, outside{8, 0, 8}, alsoOutside{-5, 0, 8};
  EXPECT_NE(grid.RegionOf(grid.CellAt(inside)), grid.RegionOf(grid.CellAt(outside)));
  EXPECT_EQ(grid.RegionOf(grid.CellAt(outside)), grid.RegionOf(grid.CellAt(alsoOutside)));
  std::vector<Vec3> path;
  for (auto [from, to] : {std::pair{outside, inside}, std::pair{inside, outside}}) {
    EXPECT_FALSE(grid.FindPath(from, to, path, 48));
    EXPECT_EQ(grid.LastSearchCells(), 0);
  }
  // Round the room from one side to the other is a way.
  EXPECT_TRUE(grid.FindPath({-5, 0, 0}, {5, 0, 0}, path, 48));
  EXPECT_GT(path.size(), 1u);
}

TEST(NavGrid, ALongWayIsFoundInBudgetedPiecesThatEachGetNearer) {
  NavGrid grid;
  grid.Bake(Serpentine(), kRadius);
  Vec3 at{0, 0, -18}, goal{0, 0, 18};
  std::vector<Vec3> path;
  int searches = 0;
  bool arrived = false;
  for (; searches < 30 && !arrived; ++searches) {
    ASSERT_TRUE(grid.FindPath(at, goal, path, 200)) << "search " << searches;
    EXPECT_LE(grid.LastSearchCells(), NavGrid::kSearchBudget);
    for (size_t i = 0; i + 1 < path.size(); ++i) EXPECT_TRUE(grid.WalkableLine(path[i], path[i + 1]));
    Vec3 end = path.back();
    arrived = glm::distance(end, goal) < 0.5f;
    if (!arrived) {
      EXPECT_LT(glm::distance(end, goal), glm::distance(at, goal)) << "search " << searches;
    }
    at = end;
  }
  EXPECT_TRUE(arrived);
  EXPECT_GT(searches, 1) << "the way fits one search: the budget is not tested";
}

}  // namespace
}  // namespace hf

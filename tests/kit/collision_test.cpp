// The arena's geometry questions: sweeps of spheres against boxes, the floor and capsules, and lines of sight.
#include <gtest/gtest.h>

#include "kit/capsule.h"
#include "kit/collision_world.h"

namespace hf::test {
namespace {

CollisionWorld OneWall() {
  CollisionWorld world;
  world.boxes = {{{-5, 0, 10}, {5, 3, 11}}};
  return world;
}

struct SweepCase {
  const char* name;
  Vec3 from, to;
  bool hits;
  float fraction;
  Vec3 normal;
};

class SphereSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SphereSweep, FindsTheFirstSurface) {
  const auto& c = GetParam();
  auto hit = OneWall().SweepSphere(c.from, c.to, 0.1f);
  ASSERT_EQ(hit.has_value(), c.hits);
  if (!hit) return;
  EXPECT_NEAR(hit->fraction, c.fraction, 1e-4f);
  EXPECT_EQ(hit->normal, c.normal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SphereSweep,
    ::testing::Values(SweepCase{"IntoTheWall", {0, 1, 0}, {0, 1, 20}, true, 9.9f / 20, {0, 0, -1}},
                      SweepCase{"ShortOfTheWall", {0, 1, 0}, {0, 1, 9.8f}, false, 0, {}},
                      SweepCase{"OverTheWall", {0, 3.2f, 0}, {0, 3.2f, 20}, false, 0, {}},
                      SweepCase{"PastItsEnd", {6, 1, 0}, {6, 1, 20}, false, 0, {}},
                      SweepCase{"FromBehind", {0, 1, 20}, {0, 1, 0}, true, 8.9f / 20, {0, 0, 1}},
                      SweepCase{"DownOntoItsTop", {0, 5, 10.5f}, {0, 1, 10.5f}, true, 1.9f / 4, {0, 1, 0}},
                      SweepCase{"IntoTheFloor", {0, 2, 0}, {0, -2, 0}, true, 1.9f / 4, {0, 1, 0}},
                      SweepCase{"TheWallBeforeTheFloor", {0, 1, 9}, {0, -1, 12}, true, 0.9f / 3, {0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineOfSight, IsCutByABoxOnly) {
  auto world = OneWall();
  EXPECT_FALSE(world.ClearLine({0, 1, 0}, {0, 1, 20}));
  EXPECT_TRUE(world.ClearLine({0, 1, 0}, {0, 1, 9.9f}));
  EXPECT_TRUE(world.ClearLine({0, 4, 0}, {0, 4, 20}));
  EXPECT_TRUE(world.ClearLine({6, 1, 0}, {6, 1, 20}));
}

struct CapsuleCase {
  const char* name;
  Vec3 from, to;
  bool hits;
  float fraction;
};

class CapsuleSweep : public ::testing::TestWithParam<CapsuleCase> {};

// A capsule standing on the floor at z = 10: radius 0.5, 2 tall; the ball is 0.1 across.
TEST_P(CapsuleSweep, MeetsTheBody) {
  const auto& c = GetParam();
  auto hit = SweepSphereCapsule(c.from, c.to, 0.1f, UprightCapsule({0, 0, 10}, 0.5f, 2));
  ASSERT_EQ(hit.has_value(), c.hits);
  if (hit) {
    EXPECT_NEAR(*hit, c.fraction, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CapsuleSweep,
                         ::testing::Values(CapsuleCase{"Chest", {0, 1, 0}, {0, 1, 20}, true, 9.4f / 20},
                                           CapsuleCase{"Grazing", {0.55f, 1, 0}, {0.55f, 1, 20}, true, 0.488f},
                                           CapsuleCase{"Wide", {0.65f, 1, 0}, {0.65f, 1, 20}, false, 0},
                                           CapsuleCase{"OverTheHead", {0, 2.15f, 0}, {0, 2.15f, 20}, false, 0},
                                           CapsuleCase{"ShortOfIt", {0, 1, 0}, {0, 1, 9}, false, 0},
                                           CapsuleCase{"StartsInside", {0, 1, 10}, {0, 1, 11}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClosestApproach, OfCrossingAndParallelSegments) {
  auto crossing = ClosestApproach({-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2});
  EXPECT_NEAR(crossing.distance, 2, 1e-5f);
  EXPECT_NEAR(crossing.fractionOnFirst, 0.5f, 1e-5f);
  auto parallel = ClosestApproach({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1});
  EXPECT_NEAR(parallel.distance, 1, 1e-5f);
  auto point = ClosestApproach({0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0});
  EXPECT_NEAR(point.distance, 3, 1e-5f);
}

}  // namespace
}  // namespace hf::test

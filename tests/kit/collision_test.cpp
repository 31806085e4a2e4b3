// The arena's geometry questions: sweeps of spheres against boxes, the floor and capsules, and lines of sight.
#include <gtest/gtest.h>

#include "kit/capsule.h"
#include "kit/collision_world.h"

#include <cmath>

namespace hf::test {
namespace {

// Checks the geometry functions on shapes small enough to work out on paper, without an engine or
// a scene. Most tests are tables: a struct holds the path and the expected outcome, one
// parameterised test runs the sweep, and the name field becomes the case's name. A hit is given as
// a fraction of the way from start to end, measured at the ball's centre, so contact comes one
// radius before the surface. This wall spans x -5 to 5, y 0 to 3 and z 10 to 11, and the world's
// floor lies at y = 0.
CollisionWorld OneWall() {
  CollisionWorld world;
  world.shapes = {SolidShape::AxisBox({{-5, 0, 10}, {5, 3, 11}})};
  return world;
}

// The fraction and normal are compared only when a hit is expected, so the misses leave them at
// zero.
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
    [](const auto& p) { return std::string(p.param.name); });

TEST(LineOfSight, IsCutByABoxOnly) {
  auto world = OneWall();
  EXPECT_FALSE(world.ClearLine({0, 1, 0}, {0, 1, 20}));
  // A line has no thickness, so ending 0.1 before the face leaves it clear.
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
  // The 0.1 is the ball's radius. Contact comes when its centre is 0.5 + 0.1 = 0.6 from the
  // capsule's axis.
  auto hit = SweepSphereCapsule(c.from, c.to, 0.1f, UprightCapsule({0, 0, 10}, 0.5f, 2));
  ASSERT_EQ(hit.has_value(), c.hits);
  if (hit) {
    EXPECT_NEAR(*hit, c.fraction, 1e-3f);
  }
}

// Chest stops at 10 - 0.6 = 9.4. Grazing passes 0.55 beside the axis, so it touches sqrt(0.36 -
// 0.3025) = 0.24 before z = 10, at 9.76 / 20 = 0.488. Wide passes at 0.65, outside the 0.6. A ball
// that starts inside the body is a hit at fraction 0, not a miss.
INSTANTIATE_TEST_SUITE_P(Cases, CapsuleSweep,
                         ::testing::Values(CapsuleCase{"Chest", {0, 1, 0}, {0, 1, 20}, true, 9.4f / 20},
                                           CapsuleCase{"Grazing", {0.55f, 1, 0}, {0.55f, 1, 20}, true, 0.488f},
                                           CapsuleCase{"Wide", {0.65f, 1, 0}, {0.65f, 1, 20}, false, 0},
                                           CapsuleCase{"OverTheHead", {0, 2.15f, 0}, {0, 2.15f, 20}, false, 0},
                                           CapsuleCase{"ShortOfIt", {0, 1, 0}, {0, 1, 9}, false, 0},
                                           CapsuleCase{"StartsInside", {0, 1, 10}, {0, 1, 11}, true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// A pillar of radius 1 and height 4 standing at the origin, and a ball 1 across at its centre height.
struct RoundCase {
  const char* name;
  SolidShape shape;
  Vec3 from, to;
  bool hits;
  Vec3 point;  // the ball's centre when it touches
  Vec3 normal;
};

class RoundSweep : public ::testing::TestWithParam<RoundCase> {};

// Turns the fraction back into a position, so the table can state where the ball's centre stops:
// 1.1 from the axis or the centre. The corner cases come near the bounding box but not the round
// shape. Past the pillar the path runs 1.9 / sqrt(2) = 1.34 from the axis, and past the sphere
// sqrt(0.81 + 0.81) = 1.27 from the centre, both more than 1.1.
TEST_P(RoundSweep, TouchesTheCurvedSurface) {
  const auto& c = GetParam();
  auto hit = SweepSphere(c.shape, c.from, c.to, 0.1f);
  ASSERT_EQ(hit.has_value(), c.hits);
  if (!hit) return;
  Vec3 at = c.from + (c.to - c.from) * hit->fraction;
  EXPECT_NEAR(glm::distance(at, c.point), 0, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0, 1e-3f);
}

// The last argument is half the height, so the pillar stands from y = 0 to 4.
const SolidShape kPillar = SolidShape::Cylinder({0, 2, 0}, 1, 2);
const SolidShape kBall = SolidShape::Sphere({0, 2, 0}, 1);
// On the diagonal, a distance of 1.1 from the axis splits into equal x and z parts of about 0.778.
const float kDiagonal = 1.1f / std::sqrt(2.0f);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundSweep,
    ::testing::Values(
        RoundCase{"PillarHeadOn", kPillar, {0, 1, -5}, {0, 1, 5}, true, {0, 1, -1.1f}, {0, 0, -1}},
        RoundCase{"PillarOffCentre", kPillar, {0.6f, 1, -5}, {0.6f, 1, 5}, true,
                  {0.6f, 1, -std::sqrt(1.21f - 0.36f)}, glm::normalize(Vec3(0.6f, 0, -std::sqrt(1.21f - 0.36f)))},
        // Inside the bounding box's corner but outside the round: it flies on.
        RoundCase{"PastThePillarsBoundingCorner", kPillar, {-5, 1, -5 + 0.95f * 2}, {5, 1, 5 + 0.95f * 2}, false, {}, {}},
        RoundCase{"DiagonallyIntoThePillar", kPillar, {-5, 1, -5}, {5, 1, 5}, true, {-kDiagonal, 1, -kDiagonal},
                  glm::normalize(Vec3(-1, 0, -1))},
        RoundCase{"OntoThePillarsTop", kPillar, {0.5f, 8, 0}, {0.5f, 0, 0}, true, {0.5f, 4.1f, 0}, {0, 1, 0}},
        RoundCase{"OverThePillar", kPillar, {0, 4.2f, -5}, {0, 4.2f, 5}, false, {}, {}},
        RoundCase{"SphereHeadOn", kBall, {0, 2, -5}, {0, 2, 5}, true, {0, 2, -1.1f}, {0, 0, -1}},
        RoundCase{"PastTheSpheresBoundingCorner", kBall, {0.9f, 2.9f, -5}, {0.9f, 2.9f, 5}, false, {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(TurnedBox, IsMetOnItsOwnFaceWithItsOwnNormal) {
  auto box = SolidShape::Box({0, 1, 5}, {1, 1, 0.1f}, glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0)));
  auto hit = SweepSphere(box, {0, 1, 0}, {0, 1, 10}, 0);
  ASSERT_TRUE(hit.has_value());
  // The face towards the start is the box's own -z side, turned with it: about (-0.5, 0, -0.866).
  // A sweep against the upright bounds would give (0, 0, -1) instead.
  Vec3 face = glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0)) * Vec3(0, 0, -1);
  EXPECT_NEAR(glm::distance(hit->normal, face), 0, 1e-4f);
}

TEST(ThinWall, StopsABallThatCrossesItWithinOneStep) {
  CollisionWorld world;
  world.shapes = {SolidShape::AxisBox({{-5, 0, 10}, {5, 3, 10.02f}})};
  // 200 m/s at 60 steps a second: 3.3 m a step, the wall 2 cm thick, between two step ends.
  auto hit = world.SweepSphere({0, 1, 8.5f}, {0, 1, 11.83f}, 0.06f);
  ASSERT_TRUE(hit.has_value());
  // The path is 3.33 long, and the ball's centre stops at 10 - 0.06 = 9.94, a fraction of about
  // 0.432.
  EXPECT_NEAR(8.5f + 3.33f * hit->fraction, 9.94f, 1e-3f);
  EXPECT_EQ(hit->normal, Vec3(0, 0, -1));
}

TEST(ClosestApproach, OfCrossingAndParallelSegments) {
  // One segment runs along x at z = 0, the other along y at z = 2. They are closest at their
  // midpoints.
  auto crossing = ClosestApproach({-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2});
  EXPECT_NEAR(crossing.distance, 2, 1e-5f);
  EXPECT_NEAR(crossing.fractionOnFirst, 0.5f, 1e-5f);
  auto parallel = ClosestApproach({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1});
  // Only the distance is checked, since parallel segments are equally close at many points.
  EXPECT_NEAR(parallel.distance, 1, 1e-5f);
  // Both segments have no length. A division by that length would give NaN, which fails the
  // comparison.
  auto point = ClosestApproach({0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0});
  EXPECT_NEAR(point.distance, 3, 1e-5f);
}

}  // namespace
}  // namespace hf::test

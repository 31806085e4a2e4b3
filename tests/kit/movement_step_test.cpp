// The player's movement step on its own: walking, walls, gravity and looking.
#include "kit/movement_step.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// One frame at 60 a second. The step counts in these tests assume it, so changing it changes how
// much time they cover.
constexpr float kStep = 1.0f / 60;

// Positions are those of the feet, so a body standing on the floor has y 0. The expected values
// are for the end of the run only.
struct MoveCase {
  const char* name;
  std::vector<Aabb> boxes;
  MoveState start;
  MoveCommand command;
  float seconds;
  Vec3 expected;
  bool grounded;
};

// Grounded has to be set by hand: a step reads it from the state it is given, and a jump is
// refused without it.
MoveState StandingAt(Vec3 feet, float yaw = 0) {
  MoveState s;
  s.position = feet;
  s.yaw = yaw;
  s.grounded = true;
  return s;
}

// Leaves grounded and the vertical speed at their defaults, so the body starts to fall from rest.
MoveState Airborne(Vec3 feet) {
  MoveState s;
  s.position = feet;
  return s;
}

MoveCommand Walk(float forward, float strafe) {
  MoveCommand c;
  c.forward = forward;
  c.strafe = strafe;
  return c;
}

// Tuning: 5 m/s, radius 0.4, height 1.8, gravity 20.
const Aabb kWallAhead{{-10, 0, 2}, {10, 3, 3}};
// Only 1 cm thick, less than the 8.3 cm walked in one step at 5 m/s, to show that thickness does
// not decide whether a wall holds.
const Aabb kThinWallAhead{{-10, 0, 2}, {10, 3, 2.01f}};
// Its top at y 1 serves the landing case, and its side at x 1 plus the body's radius of 0.4 gives
// the 1.4 expected when a body starts inside.
const Aabb kLowBox{{-1, 0, -1}, {1, 1, 1}};

class Movement : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Movement, EndsWhereExpected) {
  const auto& c = GetParam();
  CollisionWorld world;
  for (const auto& box : c.boxes) world.shapes.push_back(SolidShape::AxisBox(box));
  MoveState state = c.start;
  // Adding a half before the cast rounds to the nearest step, so a product such as 0.1 * 60
  // landing just under 6 does not lose a step.
  int steps = static_cast<int>(c.seconds * 60 + 0.5f);
  // Each result is fed back as the next start, so fall speed and grounding carry over from step to
  // step.
  for (int i = 0; i < steps; ++i) state = StepMovement(state, c.command, MoveTuning{}, world, kStep);
  EXPECT_NEAR(state.position.x, c.expected.x, 0.01f);
  EXPECT_NEAR(state.position.y, c.expected.y, 0.01f);
  EXPECT_NEAR(state.position.z, c.expected.z, 0.01f);
  EXPECT_EQ(state.grounded, c.grounded);
}

// A body stops 1 mm short of what it touches: the wall face at 2 less the radius 0.4 gives 1.599,
// and the box top gives 1.001. A diagonal walk splits 5 m into 5 / sqrt(2) = 3.536 on each axis.
// The short fall is summed in steps with the speed raised before the move: 20 / 3600 * (1 + 2 +
// ... + 30) = 2.583, so 10 becomes 7.417 and not the 7.5 of the smooth formula.
INSTANTIATE_TEST_SUITE_P(
    Cases, Movement,
    ::testing::Values(
        MoveCase{"StandsStillWithoutACommand", {}, StandingAt({1, 0, 2}), {}, 2, {1, 0, 2}, true},
        MoveCase{"WalksForwardAtWalkingSpeed", {}, StandingAt({0, 0, 0}), Walk(1, 0), 1, {0, 0, 5}, true},
        MoveCase{"WalksBack", {}, StandingAt({0, 0, 0}), Walk(-1, 0), 0.5f, {0, 0, -2.5f}, true},
        MoveCase{"StrafesRight", {}, StandingAt({0, 0, 0}), Walk(0, 1), 1, {5, 0, 0}, true},
        MoveCase{"DiagonalIsNoFaster", {}, StandingAt({0, 0, 0}), Walk(1, 1), 1, {3.536f, 0, 3.536f}, true},
        MoveCase{"ForwardFollowsTheYaw", {}, StandingAt({0, 0, 0}, 90), Walk(1, 0), 1, {5, 0, 0}, true},
        MoveCase{
            "AWallStopsTheBodyAtItsFace", {kWallAhead}, StandingAt({0, 0, 0}), Walk(1, 0), 2, {0, 0, 1.599f}, true},
        MoveCase{
            "ANarrowWallStillStopsIt", {kThinWallAhead}, StandingAt({0, 0, 0}), Walk(1, 0), 2, {0, 0, 1.599f}, true},
        MoveCase{"SlidesAlongAWall", {kWallAhead}, StandingAt({0, 0, 1}), Walk(1, 1), 1, {3.536f, 0, 1.599f}, true},
        MoveCase{"FallsOntoTheFloor", {}, Airborne({0, 3, 0}), {}, 1.5f, {0, 0, 0}, true},
        MoveCase{"LandsOnTopOfABox", {kLowBox}, Airborne({0, 3, 0}), {}, 1.5f, {0, 1.001f, 0}, true},
        MoveCase{"StillInTheAirAfterAShortFall", {}, Airborne({0, 10, 0}), {}, 0.5f, {0, 7.417f, 0}, false},
        MoveCase{
            "WalksOffABoxAndDropsToTheFloor", {kLowBox}, StandingAt({0, 1.001f, 0}), Walk(1, 0), 1, {0, 0, 5}, true},
        MoveCase{"IsPushedOutOfABoxItStartedIn", {kLowBox}, StandingAt({0, 0, 0}), Walk(1, 0), 1, {1.4f, 0, 5}, true},
        MoveCase{"TheFloorLiftsABodyThatSankBelowIt", {}, StandingAt({0, -0.5f, 0}), {}, 0.1f, {0, 0, 0}, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Walking straight at a round pillar a little off its centre: the body rounds it and goes on, never inside it.
TEST(MovementStep, SlidesRoundAPillarWithoutSnagging) {
  CollisionWorld world;
  world.shapes = {SolidShape::Cylinder({0.3f, 1, 3}, 0.5f, 1)};
  MoveState state = StandingAt({0, 0, 0});
  for (int i = 0; i < 120; ++i) {
    state = StepMovement(state, Walk(1, 0), MoveTuning{}, world, kStep);
    // Distance on the ground plane from the pillar's axis to the body's. The two touch at 0.5 +
    // 0.4 = 0.9, and the check runs after every step so that a brief dip inside cannot go unseen.
    float gap = glm::length(Vec2(state.position.x - 0.3f, state.position.z - 3));
    ASSERT_GE(gap, 0.9f - 1e-3f) << "inside the pillar at step " << i;
  }
  // Two seconds of free walking would cover 10 m, so rounding the pillar may cost at most 1.5 m.
  // The body starts left of the axis at x 0.3 and must pass on that side, where touching means x =
  // 0.3 - 0.9 = -0.6.
  EXPECT_GT(state.position.z, 8.5f);
  EXPECT_LT(state.position.x, -0.5f);
}

TEST(MovementStep, AJumpRisesAndComesBackDown) {
  CollisionWorld world;
  MoveCommand jump;
  jump.jump = true;
  // The first step is taken apart from the loop because the loop stops at a grounded state, which
  // is also what the jump starts from.
  MoveState state = StepMovement(StandingAt({0, 0, 0}), jump, MoveTuning{}, world, kStep);
  EXPECT_FALSE(state.grounded);
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    state = StepMovement(state, jump, MoveTuning{}, world, kStep);
    // Take-off is at 6 m/s, so a rise summed in steps can differ from the smooth one by about 6 /
    // 60 / 2 = 0.05 m, which the tolerance below covers.
    if (!state.grounded) highest = std::max(highest, state.position.y);
    // Jump is still held in the command, so the loop has to end at the first landing before
    // another jump can begin.
    if (state.grounded) break;
  }
  // v^2 / 2g = 36 / 40
  EXPECT_NEAR(highest, 0.9f, 0.06f);
  EXPECT_TRUE(state.grounded);
  EXPECT_FLOAT_EQ(state.position.y, 0);
}

TEST(MovementStep, NoJumpInTheAir) {
  MoveState falling = Airborne({0, 5, 0});
  MoveCommand jump;
  jump.jump = true;
  auto next = StepMovement(falling, jump, MoveTuning{}, CollisionWorld{}, kStep);
  // One step of gravity gives about -0.33 m/s, whereas an accepted jump would leave the speed
  // upward.
  EXPECT_LT(next.verticalSpeed, 0);
}

TEST(MovementStep, AHeadBumpStopsTheRise) {
  CollisionWorld world;
  // The underside at 2.2 leaves a 1.8 m body only 0.4 m to rise, well short of the 0.9 m of a free
  // jump.
  world.shapes = {SolidShape::AxisBox({{-5, 2.2f, -5}, {5, 3, 5}})};
  MoveCommand jump;
  jump.jump = true;
  MoveState state = StandingAt({0, 0, 0});
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    state = StepMovement(state, jump, MoveTuning{}, world, kStep);
    highest = std::max(highest, state.position.y);
  }
  EXPECT_LE(highest + 1.8f, 2.2f);
}

// Angles are in degrees. Positive pitch looks down, as the clamping cases show.
struct LookCase {
  const char* name;
  float yaw, pitch;
  float yawDelta, pitchDelta;
  float expectedYaw, expectedPitch;
};

class Looking : public ::testing::TestWithParam<LookCase> {};

TEST_P(Looking, TurnsWrapsAndClamps) {
  const auto& c = GetParam();
  MoveState state = StandingAt({0, 0, 0}, c.yaw);
  state.pitch = c.pitch;
  MoveCommand look;
  look.yawDelta = c.yawDelta;
  look.pitchDelta = c.pitchDelta;
  auto next = StepMovement(state, look, MoveTuning{}, CollisionWorld{}, kStep);
  EXPECT_NEAR(next.yaw, c.expectedYaw, 1e-3f);
  EXPECT_NEAR(next.pitch, c.expectedPitch, 1e-3f);
}

// Yaw stays within half a turn either way: 170 + 30 = 200 comes back as 200 - 360 = -160. Pitch
// stops at 80 both ways, however large the delta. A delta that is not a number leaves its angle as
// it was, since adding it would spoil every later step.
INSTANTIATE_TEST_SUITE_P(Cases, Looking,
                         ::testing::Values(LookCase{"Turns", 10, 0, 25, -5, 35, -5},
                                           LookCase{"WrapsPastHalfATurn", 170, 0, 30, 0, -160, 0},
                                           LookCase{"WrapsTheOtherWay", -170, 0, -30, 0, 160, 0},
                                           LookCase{"ClampsLookingDown", 0, 70, 0, 30, 0, 80},
                                           LookCase{"ClampsLookingUp", 0, -70, 0, -500, 0, -80},
                                           LookCase{"IgnoresANonNumber", 5, 5, NAN, NAN, 5, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MovementStep, ANonNumberWalkDoesNotMoveTheBody) {
  // The strafe of 1 is a valid number, yet the whole walk is dropped with the bad forward value.
  // The exact comparison also catches a spoiled position, because NaN equals nothing.
  auto next = StepMovement(StandingAt({1, 0, 1}), Walk(NAN, 1), MoveTuning{}, CollisionWorld{}, kStep);
  EXPECT_EQ(next.position, Vec3(1, 0, 1));
}

// With no time passing there is no walking and no gravity, even for a body in the air. The turn
// still applies in full because it is an amount, not a rate.
TEST(MovementStep, AZeroStepOnlyLooks) {
  MoveState air = Airborne({0, 4, 0});
  MoveCommand c = Walk(1, 0);
  c.yawDelta = 45;
  auto next = StepMovement(air, c, MoveTuning{}, CollisionWorld{}, 0);
  EXPECT_EQ(next.position, air.position);
  EXPECT_EQ(next.verticalSpeed, 0);
  EXPECT_FLOAT_EQ(next.yaw, 45);
}

}  // namespace
}  // namespace hf::test

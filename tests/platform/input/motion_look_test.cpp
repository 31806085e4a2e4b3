// Aiming by turning the phone: where the back of the screen looks, and the
// turn from the pose the match started with, smoothed and without drift.
#include "platform/input/motion_look.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace hf::test {
namespace {

Quat About(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// A phone held with its back toward `heading` (clockwise from north),
// tipped up by `elevation` and turned in the screen's own plane by `roll`,
// the screen rotated by `screenAngle` from the device's portrait.
MotionSample Held(float heading, float elevation, float roll = 0, float screenAngle = 90) {
  // The screen's right to the east, its top up, its back to the north.
  Quat upright = About(90, {1, 0, 0});
  Quat screen = About(-heading, {0, 0, 1}) * About(elevation, {1, 0, 0}) * upright * About(roll, {0, 0, 1});
  return {screen * About(screenAngle, {0, 0, 1}), screenAngle};
}

float Wrapped(float d) { return std::remainder(d, 360.0f); }

TEST(MotionAim, TheBackOfTheScreenGivesHeadingAndElevation) {
  struct Case {
    MotionSample pose;
    float heading, elevation;
  } cases[] = {
      {Held(0, 0), 0, 0},
      {Held(30, 0), 30, 0},
      {Held(-150, 10), -150, 10},
      {Held(90, -60), 90, -60},
      {Held(10, 80), 10, 80},            // looking almost straight up
      {Held(10, -85), 10, -85},          // almost at the floor
      {Held(45, 0, 30), 45, 0},          // rolled in the screen's plane: no turn
      {Held(-60, 20, 0, 270), -60, 20},  // landscape the other way round
      {Held(120, -15, 0, 0), 120, -15},  // portrait
      {Held(170, 0, 0, -90), 170, 0},    // an angle given as -90
  };
  for (const auto& c : cases) {
    Aim aim = AimOf(c.pose);
    EXPECT_NEAR(Wrapped(aim.heading - c.heading), 0, 0.01) << c.heading << " " << c.elevation;
    EXPECT_NEAR(aim.elevation, c.elevation, 0.01) << c.heading << " " << c.elevation;
  }
}

TEST(MotionAim, DeviceOrientationAnglesAreAboutZThenXThenY) {
  // Flat on a table, screen up: the back looks at the floor.
  EXPECT_NEAR(AimOf({DeviceOrientationRotation(0, 0, 0), 0}).elevation, -90, 0.01);
  // Upright in portrait, the back to the north; alpha turns it to the left (counter-clockwise from above).
  for (float alpha : {0.0f, 20.0f, 135.0f, 300.0f}) {
    Aim aim = AimOf({DeviceOrientationRotation(alpha, 90, 0), 0});
    EXPECT_NEAR(Wrapped(aim.heading + alpha), 0, 0.01) << alpha;
    EXPECT_NEAR(aim.elevation, 0, 0.01) << alpha;
  }
  // Stood on its left edge in landscape (gamma -90) the back looks east; gamma toward 0 lays the screen back.
  for (float gamma : {-90.0f, -60.0f, -10.0f}) {
    Aim aim = AimOf({DeviceOrientationRotation(0, 0, gamma), 90});
    EXPECT_NEAR(Wrapped(aim.heading - 90), 0, 0.01) << gamma;
    EXPECT_NEAR(aim.elevation, -(gamma + 90), 0.01) << gamma;
  }
}

constexpr float kFrame = 1.0f / 60;

// Sum of the turns over `seconds` at 60 frames a second, the pose held.
Vec2 Turned(MotionLook& look, const MotionSample& pose, float seconds) {
  Vec2 sum{0, 0};
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    look.Sample(pose);
    sum += look.Take(kFrame);
  }
  return sum;
}

TEST(MotionLookTest, TheFirstPoseIsTheZeroWhereverThePhoneIsHeld) {
  for (auto pose : {Held(0, 0), Held(77, -40), Held(-170, 25, 10)}) {
    MotionLook look;
    EXPECT_EQ(Turned(look, pose, 1), Vec2(0, 0));
  }
}

TEST(MotionLookTest, TheViewTurnsAsMuchAsThePhone) {
  MotionLook look;
  Turned(look, Held(50, 10), 0.1f);
  Vec2 turn = Turned(look, Held(70, 25), 1);
  EXPECT_NEAR(turn.x, 20, 0.01);  // right
  EXPECT_NEAR(turn.y, 15, 0.01);  // up
}

TEST(MotionLookTest, ASuddenTurnIsSmoothedOverAFewFrames) {
  MotionLook look;
  Turned(look, Held(0, 0), 0.1f);
  look.Sample(Held(10, 0));
  float first = look.Take(kFrame).x;
  EXPECT_GT(first, 0.5f);
  EXPECT_LT(first, 5.0f);
  float rest = Turned(look, Held(10, 0), 0.5f).x;
  EXPECT_NEAR(first + rest, 10, 0.01);
}

TEST(MotionLookTest, BackToTheZeroPoseIsBackWhereTheViewWasAfterAnyShaking) {
  MotionLook look;
  Turned(look, Held(30, 5), 0.1f);
  Vec2 sum{0, 0};
  // A long stretch of jittery turning, every sample a little off.
  for (int i = 0; i < 6000; ++i) {
    float wobble = std::sin(static_cast<float>(i) * 1.7f) * 0.3f;
    look.Sample(Held(30 + 25 * std::sin(static_cast<float>(i) * 0.01f) + wobble, 5 + wobble, wobble));
    sum += look.Take(kFrame);
  }
  sum += Turned(look, Held(30, 5), 1);
  EXPECT_NEAR(sum.x, 0, 0.01);
  EXPECT_NEAR(sum.y, 0, 0.01);
}

TEST(MotionLookTest, AFullSpinKeepsTurningTheSameWay) {
  MotionLook look;
  Turned(look, Held(170, 0), 0.1f);
  Vec2 sum{0, 0};
  for (int step = 1; step <= 24; ++step) sum += Turned(look, Held(170 + 15.0f * static_cast<float>(step), 0), 0.5f);
  EXPECT_NEAR(sum.x, 360, 0.05);
}

TEST(MotionLookTest, AfterARezeroThePhonesPoseThenIsTheNewZero) {
  MotionLook look;
  Turned(look, Held(0, 0), 0.1f);
  look.Rezero();
  EXPECT_EQ(Turned(look, Held(40, 20), 1), Vec2(0, 0));
  EXPECT_NEAR(Turned(look, Held(30, 20), 1).x, -10, 0.01);
}

TEST(MotionLookTest, ABrokenSampleIsIgnored) {
  MotionLook look;
  Turned(look, Held(0, 0), 0.1f);
  float nan = std::nanf("");
  EXPECT_EQ(Turned(look, {Quat(nan, 0, 0, 0), 90}, 0.5f), Vec2(0, 0));
  EXPECT_EQ(Turned(look, {Quat(0, 0, 0, 0), 90}, 0.5f), Vec2(0, 0));
  EXPECT_EQ(Turned(look, {Held(0, 0).worldFromDevice, nan}, 0.5f), Vec2(0, 0));
  EXPECT_NEAR(Turned(look, Held(5, 0), 1).x, 5, 0.01);
}

}  // namespace
}  // namespace hf::test

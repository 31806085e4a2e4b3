// The on-screen controls' fingers: each keeps the role it landed with.
#include "platform/input/touch_controls.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

const TouchZones kZones{
    {0, 0, 1920, 1080}, UiRect{1540, 160, 1780, 400}, UiRect{1285, 95, 1435, 245}, UiRect{1675, 485, 1825, 635}};

TEST(TouchControls, WhereAFingerLandsDecidesWhatItDoes) {
  struct Case {
    Vec2 at;
    bool fire, jump, moves;
  } cases[] = {
      {{1660, 280}, true, false, false},   // the fire button
      {{1750, 560}, false, true, false},   // the jump button
      {{400, 400}, false, false, true},    // the left half: a stick
      {{1200, 700}, false, false, false},  // the right half: looking
  };
  for (auto& c : cases) {
    TouchControls t;
    ASSERT_TRUE(t.Down(1, c.at, kZones));
    t.Move(1, c.at + Vec2(0, 50));
    EXPECT_EQ(t.FireHeld(), c.fire) << c.at.x;
    EXPECT_EQ(t.JumpHeld(), c.jump) << c.at.x;
    EXPECT_EQ(t.MoveVector() != Vec2(0, 0), c.moves) << c.at.x;
  }
}

TEST(TouchControls, TheStickCentresWhereTheThumbLandsAndStopsAtFullTravel) {
  TouchControls t;
  t.Down(1, {400, 400}, kZones);
  t.Move(1, {400 + TouchControls::kStickRadius / 2, 400});
  EXPECT_EQ(t.MoveVector(), Vec2(0.5f, 0));
  t.Move(1, {400, 400 + 3 * TouchControls::kStickRadius});
  EXPECT_EQ(t.MoveVector(), Vec2(0, 1));
  ASSERT_TRUE(t.Stick());
  EXPECT_EQ(t.Stick()->centre, Vec2(400, 400));
  EXPECT_EQ(t.Stick()->knob, Vec2(400, 400 + TouchControls::kStickRadius));
  EXPECT_EQ(t.TakeLook(), Vec2(0, 0));  // the thumb does not look
  t.Up(1);
  EXPECT_FALSE(t.Stick());
  EXPECT_EQ(t.MoveVector(), Vec2(0, 0));
}

TEST(TouchControls, ThreeFingersMoveLookAndFireAtOnce) {
  TouchControls t;
  t.Down(1, {400, 400}, kZones);
  t.Down(2, {1660, 280}, kZones);
  t.Down(3, {1200, 700}, kZones);
  t.Move(1, {400, 540});
  t.Move(2, {1640, 290});  // the fire finger looks as it drags
  t.Move(3, {1230, 700});
  EXPECT_EQ(t.MoveVector(), Vec2(0, 1));
  EXPECT_TRUE(t.FireHeld());
  EXPECT_EQ(t.TakeLook(), Vec2(10, 10));
  EXPECT_EQ(t.TakeLook(), Vec2(0, 0));
  t.Up(2);
  EXPECT_FALSE(t.FireHeld());
  EXPECT_EQ(t.MoveVector(), Vec2(0, 1));
}

TEST(TouchControls, ASecondThumbOnTheLeftLooksAndReloadIsOneTouch) {
  TouchControls t;
  t.Down(1, {400, 400}, kZones);
  t.Down(2, {300, 600}, kZones);
  t.Move(2, {320, 600});
  EXPECT_EQ(t.TakeLook(), Vec2(20, 0));
  t.Down(3, {1360, 170}, kZones);
  EXPECT_TRUE(t.TakeReload());
  EXPECT_FALSE(t.TakeReload());  // held on, it does not reload again
}

TEST(TouchControls, FingersOutsideTheAreaOrAlreadyDownAreRefused) {
  TouchControls t;
  EXPECT_FALSE(t.Down(1, {2000, 500}, kZones));
  EXPECT_TRUE(t.Down(2, {1000, 500}, kZones));
  EXPECT_FALSE(t.Down(2, {1000, 500}, kZones));
  t.Move(9, {0, 0});  // unknown fingers are ignored
  t.LetGoAll();
  EXPECT_FALSE(t.Holds(2));
}

}  // namespace
}  // namespace hf::test

/*
 * Feeds raw key, button, mouse and wheel events into the engine's InputState and checks what the
 * next frames report. Events go in between calls to Frames, and the getters are read after a frame
 * has run, so the order of feeding, stepping and reading matters in these tests.
 */
#include "platform/input/input_state.h"

#include "support/engine_fixture.h"

namespace hf::test {

class InputStateTest : public EngineFixture {
 public:
  InputState& input() { return engine().Get<InputState>(); }
};

TEST_F(InputStateTest, ATapBetweenFramesIsSeenAsAPressByTheNextFrameOnly) {
  input().SetKey(Key::Space, true);
  // The key is already up again when the frame runs, so the press has to be remembered apart from
  // the held state.
  input().SetKey(Key::Space, false);
  Frames(1);
  EXPECT_TRUE(input().KeyPressed(Key::Space));
  EXPECT_FALSE(input().KeyHeld(Key::Space));
  Frames(1);
  EXPECT_FALSE(input().KeyPressed(Key::Space));
}

TEST_F(InputStateTest, AHeldKeyStaysHeldButIsPressedOnce) {
  input().SetKey(Key::W, true);
  Frames(1);
  input().SetKey(Key::W, true);  // key repeat
  Frames(1);
  EXPECT_TRUE(input().KeyHeld(Key::W));
  EXPECT_FALSE(input().KeyPressed(Key::W));
  EXPECT_FALSE(input().KeyHeld(Key::S));
}

TEST_F(InputStateTest, MouseMotionBetweenFramesGoesToOneFrameWhole) {
  input().AddMouseMotion({3, -1});
  input().AddMouseMotion({2, 4});
  input().AddWheel(1);
  Frames(1);
  // Both motions are summed: 3 + 2 = 5 across and -1 + 4 = 3 down.
  EXPECT_EQ(input().MouseDelta(), Vec2(5, 3));
  EXPECT_EQ(input().WheelDelta(), 1);
  Frames(1);
  EXPECT_EQ(input().MouseDelta(), Vec2(0, 0));
  EXPECT_EQ(input().WheelDelta(), 0);
}

TEST_F(InputStateTest, ReleaseAllLetsGoOfKeysAndButtons) {
  input().SetKey(Key::LeftShift, true);
  input().SetButton(MouseButton::Right, true);
  input().ReleaseAll();
  Frames(1);
  EXPECT_FALSE(input().KeyHeld(Key::LeftShift));
  EXPECT_FALSE(input().ButtonHeld(MouseButton::Right));
}

TEST_F(InputStateTest, HeadlessNothingIsEverHeld) {
  Frames(3);
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_FALSE(input().KeyHeld(static_cast<Key>(k)));
  EXPECT_EQ(input().MouseDelta(), Vec2(0, 0));
}

}  // namespace hf::test

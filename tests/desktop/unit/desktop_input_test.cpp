/*
 * Feeds hand-built SDL events to DesktopInput::Handle and checks what comes out on the other side:
 * held keys, buttons, touches and axes in InputState, focus in Screen, and clicks in PointerInput.
 * Handle's result matters too: false asks the main loop to end. Clicks show up only once a frame
 * has run, so tests send their events first and then step the engine.
 */
#include "platform/desktop/desktop_input.h"

#include "platform/input/input_state.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/screen.h"
#include "support/engine_fixture.h"

namespace hf::test {

// A 2000x1080 window (the canvas is 2000 units wide) showing one button over
// the canvas's left half.
class DesktopInputTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    // Anchors from 0 to 0.5 with no extra size make the button span window x 0 to 1000 over the
    // full height. The points used below, 500 and 1500, lie well to either side of that edge.
    Scene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Left", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "size": [0, 0]},
       "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
  }
  bool Send(const SDL_Event& e) { return input_.Handle(engine(), e, space_); }
  bool Release(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return Send(e);
  }
  // Runs a frame before reading the count, so calling it also moves the engine on.
  int Clicks() {
    Frames(1);
    return engine().Get<PointerInput>().ClicksDelivered();
  }
  InputState& state() { return engine().Get<InputState>(); }

  // The drawable's size, then the pixels per window unit. A test may replace it before sending
  // events, since Send passes the current value each time.
  PointerSpace space_{{2000, 1080, 0}, 1};
  DesktopInput input_;
};

TEST_F(DesktopInputTest, ALeftReleaseClicksWhatIsUnderIt) {
  // A release alone is enough; no press is sent first.
  Release(500, 540);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(DesktopInputTest, ReleasesThatMissTheButtonDoNotClick) {
  Release(1500, 540);  // the right half: no button
  Release(500, 540, SDL_BUTTON_RIGHT);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(DesktopInputTest, TheCanvasReachesTheWindowsEdges) {
  // A 16:9 picture 1080 high is 1920 wide, which would leave a 40 pixel bar on each side, and x =
  // 20 would fall in it.
  Release(20, 540);  // where a 16:9 picture would have left a bar
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(DesktopInputTest, WhileTheMouseIsHeldForTheMatchClicksAreTheMatchs) {
  state().SetPointerCaptured(true);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 500;  // under the hidden cursor lies the button
  down.button.y = 540;
  Send(down);
  // Without the capture, a press at this same point is kept from the match.
  EXPECT_TRUE(state().ButtonHeld(MouseButton::Left));
  Release(500, 540);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(DesktopInputTest, EscapeGivesAHeldMouseBackInsteadOfLeaving) {
  state().SetPointerCaptured(true);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  EXPECT_TRUE(Send(key));
  // The test drops the capture itself, so the second Escape shows the answer for a free mouse.
  state().SetPointerCaptured(false);
  EXPECT_FALSE(Send(key));
}

TEST_F(DesktopInputTest, FingersBecomeTouchesInDrawablePixels) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.25f;  // fractions of the window
  finger.tfinger.y = 0.5f;
  Send(finger);
  // The same event is sent again with only its type changed, so finger and place stay the same.
  finger.type = SDL_FINGERUP;
  Send(finger);
  Frames(1);
  // Down and up both came before the frame, and both must survive it, or a quick tap would be
  // lost.
  ASSERT_EQ(state().Touches().size(), 2u);
  EXPECT_EQ(state().Touches()[0].phase, TouchPhase::Down);
  // 0.25 * 2000 = 500 and 0.5 * 1080 = 540.
  EXPECT_EQ(state().Touches()[0].pixel, Vec2(500, 540));
  EXPECT_EQ(state().Touches()[0].id, state().Touches()[1].id);
  EXPECT_EQ(state().LastDevice(), InputDevice::Touch);
  // The tap on the button is a click, through the same hit testing as the mouse's.
  Frames(1);
  EXPECT_EQ(engine().Get<PointerInput>().ClicksDelivered(), 1);
}

TEST_F(DesktopInputTest, APadsSticksAndTriggerReachTheInputState) {
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32767;  // pushed away from the player: SDL counts down
  Send(axis);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  axis.caxis.value = 32767;
  Send(axis);
  // The stick's sign is turned round so that pushing away reads as +1; the trigger keeps its sign.
  EXPECT_FLOAT_EQ(state().Pad(PadAxis::LeftY), 1);
  EXPECT_FLOAT_EQ(state().Pad(PadAxis::RightTrigger), 1);
  EXPECT_EQ(state().LastDevice(), InputDevice::Gamepad);
}

TEST_F(DesktopInputTest, APressOnAButtonIsTheUisNotAShotInTheMatch) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 500;
  down.button.y = 540;
  Send(down);
  // The press landed on the button, so the match must not see it as held.
  EXPECT_FALSE(state().ButtonHeld(MouseButton::Left));
  down.button.x = 1500;  // nothing of the UI there: the match gets it
  Send(down);
  EXPECT_TRUE(state().ButtonHeld(MouseButton::Left));
  Release(1500, 540);
  EXPECT_FALSE(state().ButtonHeld(MouseButton::Left));
}

TEST_F(DesktopInputTest, HighDensityPointsAreScaledToPixels) {
  // With two pixels per window unit the button ends at pixel 2000, which is window x 1000.
  space_ = {{4000, 2160, 0}, 2};
  Release(500, 540);   // window units; pixel (1000, 1080): the left half
  Release(1100, 540);  // pixel (2200, 1080): the right half, though 1100 pixels would be the left
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(DesktopInputTest, EscapeAndClosingTheWindowEndTheLoop) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  EXPECT_FALSE(Send(key));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(Send(quit));
}

TEST_F(DesktopInputTest, KeysMotionAndFocusReachTheInputState) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  // An ordinary key keeps the loop running.
  EXPECT_TRUE(Send(key));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 4;
  motion.motion.yrel = 3;  // SDL counts down the screen
  Send(motion);
  Frames(1);
  EXPECT_TRUE(state().KeyHeld(Key::W));
  // The vertical motion changes sign: 3 down the screen becomes -3, as InputState counts up.
  EXPECT_EQ(state().MouseDelta(), Vec2(4, -3));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  // No key-up was sent. Losing focus must let go of held keys by itself, because the release may
  // go to another window.
  EXPECT_FALSE(state().KeyHeld(Key::W));
  EXPECT_FALSE(engine().Get<Screen>().Focused());
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Send(focus);
  EXPECT_TRUE(engine().Get<Screen>().Focused());
}

}  // namespace hf::test

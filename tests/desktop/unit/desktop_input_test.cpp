#include "platform/desktop/desktop_input.h"

#include "platform/input/input_state.h"
#include "platform/ui/pointer_input.h"
#include "support/engine_fixture.h"

namespace hf::test {

// A 2000x1080 window (bars of 40 pixels left and right) showing one button
// over the reference area's left half.
class DesktopInputTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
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
  int Clicks() {
    Frames(1);
    return engine().Get<PointerInput>().ClicksDelivered();
  }
  InputState& state() { return engine().Get<InputState>(); }

  PointerSpace space_{LetterboxViewport(2000, 1080), 1080, 1};
  DesktopInput input_;
};

TEST_F(DesktopInputTest, ALeftReleaseClicksWhatIsUnderIt) {
  Release(500, 540);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(DesktopInputTest, ReleasesThatMissTheButtonOrLandOnABarDoNotClick) {
  Release(1500, 540);  // the right half: no button
  Release(20, 540);    // the left bar, next to the button
  Release(500, 540, SDL_BUTTON_RIGHT);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(DesktopInputTest, APressOnAButtonIsTheUisNotAShotInTheMatch) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 500;
  down.button.y = 540;
  Send(down);
  EXPECT_FALSE(state().ButtonHeld(MouseButton::Left));
  down.button.x = 1500;  // nothing of the UI there: the match gets it
  Send(down);
  EXPECT_TRUE(state().ButtonHeld(MouseButton::Left));
  Release(1500, 540);
  EXPECT_FALSE(state().ButtonHeld(MouseButton::Left));
}

TEST_F(DesktopInputTest, HighDensityPointsAreScaledToPixels) {
  space_ = {LetterboxViewport(4000, 2160), 2160, 2};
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
  EXPECT_TRUE(Send(key));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 4;
  motion.motion.yrel = 3;  // SDL counts down the screen
  Send(motion);
  Frames(1);
  EXPECT_TRUE(state().KeyHeld(Key::W));
  EXPECT_EQ(state().MouseDelta(), Vec2(4, -3));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  EXPECT_FALSE(state().KeyHeld(Key::W));
}

}  // namespace hf::test

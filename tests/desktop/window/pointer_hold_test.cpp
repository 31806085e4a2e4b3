// The window build holds the mouse while a match runs and lets it go on the
// pause screen and when the window loses focus; drawn with SDL's offscreen driver.
#include <cstdlib>

#include "level/play_ui.h"
#include "platform/desktop/desktop_surface.h"
#include "platform/input/input_state.h"
#include "platform/surface/surface_events.h"
#include "platform/ui/screen.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class PointerHold : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string why;
    SurfaceSettings settings;
    settings.vsync = false;
    backend_ = DesktopSurface::Open(settings, why);
    ASSERT_TRUE(backend_) << why;
    LoadScene("GamePlay");
    Step();
  }
  void TearDown() override {
    backend_.reset();
    EngineFixture::TearDown();
  }
  // One pass of the window loop: events, a frame, the mouse held or let go.
  void Step() {
    TellScreen(engine(), backend_->Shape());
    backend_->Poll(engine());
    Frames(1);
    backend_->HoldPointerFor(engine());
  }
  bool Held() { return backend_->PointerHeld() && engine().Get<InputState>().PointerCaptured(); }

  std::unique_ptr<DesktopSurface> backend_;
};

TEST_F(PointerHold, HeldInTheMatchAndLetGoOnThePauseScreen) {
  EXPECT_TRUE(Held());
  PlayUI::Instance()->OnPauseButtonClick();
  Step();
  EXPECT_FALSE(Held());
  for (int i = 0; i < 5; ++i) Step();  // the interstitial wait, then the pause screen
  EXPECT_FALSE(Held());
  PlayUI::Instance()->OnResumeButtonClick();
  Step();
  EXPECT_TRUE(Held());
}

TEST_F(PointerHold, LetGoWhenTheWindowLosesFocusAndOnTheResultScreens) {
  engine().Get<Screen>().SetFocused(false);
  backend_->HoldPointerFor(engine());
  EXPECT_FALSE(Held());
  Step();
  engine().Get<Screen>().SetFocused(true);
  Step();
  EXPECT_FALSE(Held());  // the focus loss paused the match
  PlayUI::Instance()->OnResumeButtonClick();
  Step();
  EXPECT_TRUE(Held());
  PlayUI::Instance()->LevelFail();
  Step();
  EXPECT_FALSE(Held());
}

TEST_F(PointerHold, PlayingByTouchTheMouseIsNotHeld) {
  engine().Get<InputState>().AddTouch({1, TouchPhase::Down, {1200, 500}});
  Step();
  EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace hf::test

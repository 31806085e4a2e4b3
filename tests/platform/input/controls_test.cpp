// One control state from every device, and the fingers shared between the UI and the match.
#include "platform/input/controls.h"

#include "platform/input/match_controls.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/screen.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// A match's controls over the whole canvas, and a button at the top-right (a pause button).
constexpr const char* kMatch = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Controls", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"type": "MatchControls", "fields": {"FireButton": "./Fire"}}],
   "children": [{"name": "Fire", "position": [-260, 280, 0],
                 "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "size": [240, 240]}}]},
  {"name": "Pause", "position": [-100, -85, 0], "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [130, 130]},
   "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

// The touch points in these tests come from the rects in the scene text, on a canvas of 1920 by
// 1080 units. Fire is anchored bottom-right with its centre at (1920 - 260, 280) = (1660, 280).
// Pause is anchored top-right with its centre at (1920 - 100, 1080 - 85) = (1820, 995) and reaches
// 65 units each way.
class ControlsTest : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    Scene(kMatch);
    Frames(1);
  }
  InputState& input() { return engine().Get<InputState>(); }
  ControlInput& controls() { return engine().Get<ControlInput>(); }
  // Reference units, origin bottom-left (the test screen is 1920x1080 pixels).
  void Touch(int id, TouchPhase phase, Vec2 at) {
    // Touches enter the input state in screen pixels, so the reference point is converted first.
    input().AddTouch({id, phase, engine().Get<Screen>().Shape().PixelAt(at)});
  }
  int Clicks() { return engine().Get<PointerInput>().ClicksDelivered(); }
};

TEST_F(ControlsTest, AFingerThatLandsOnAButtonIsTheUisUntilItLifts) {
  // The centre of Pause. Where a finger lands decides who owns it, and later moves don't change
  // that.
  Touch(1, TouchPhase::Down, {1820, 995});
  Frames(1);
  Touch(1, TouchPhase::Move, {1200, 600});  // over the world's right half
  Frames(1);
  EXPECT_EQ(controls().State().look, Vec2(0, 0));
  Touch(1, TouchPhase::Up, {1200, 600});
  Frames(1);
  EXPECT_EQ(Clicks(), 0);  // lifted off the button: nothing clicked
  // Down and up arrive within one frame and must still make a click. The small slide to (1822,
  // 990) stays inside the button.
  Touch(2, TouchPhase::Down, {1820, 995});
  Touch(2, TouchPhase::Up, {1822, 990});
  Frames(1);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ControlsTest, FingersOffTheButtonsWorkTheMatch) {
  Touch(1, TouchPhase::Down, {400, 400});
  // The centre of Fire. This finger both fires and, as it slides, turns the view.
  Touch(2, TouchPhase::Down, {1660, 280});
  Frames(1);
  Touch(1, TouchPhase::Move, {400, 540});
  Touch(2, TouchPhase::Move, {1700, 280});
  Frames(1);
  // 140 units straight up is enough for a full push, so the result is exactly 1 and not more.
  EXPECT_EQ(controls().State().move, Vec2(0, 1));
  EXPECT_TRUE(controls().State().fire);
  // The slide from 1660 to 1700 is 40 units, and look holds the turn of this frame.
  EXPECT_FLOAT_EQ(controls().State().look.x, 40 * ControlInput::kTouchDegreesPerUnit);
  EXPECT_EQ(input().LastDevice(), InputDevice::Touch);
}

TEST_F(ControlsTest, WithoutAMatchOnScreenEveryFingerIsTheUis) {
  // With the match controls inactive, a finger on empty space has nothing in the match to drive,
  // though it touches no button either.
  world().FindByPath("Canvas/Controls")->SetActive(false);
  Touch(1, TouchPhase::Down, {400, 400});
  Frames(1);
  Touch(1, TouchPhase::Move, {400, 540});
  Frames(1);
  EXPECT_EQ(controls().State().move, Vec2(0, 0));
  EXPECT_FALSE(controls().WantsPointerCapture());
}

TEST_F(ControlsTest, TheLookSettingsScaleAndFlipEachDevicesLook) {
  struct Case {
    // In order: mouse speed, touch speed, mouse flip, touch flip. Each device must use only its
    // own pair. With {0.5f, 1, true, false} a mouse motion of (40, 20) counts as (20, -10), before
    // the degrees per count are applied.
    LookSettings look;
    bool touch;  // else the mouse
    Vec2 want;   // degrees for a drag of (40, 20) units or counts
  } cases[] = {
      {{}, true, Vec2(40, 20) * ControlInput::kTouchDegreesPerUnit},
      {{1, 2, false, false}, true, Vec2(40, 20) * (2 * ControlInput::kTouchDegreesPerUnit)},
      {{1, 1, false, true}, true, Vec2(40, -20) * ControlInput::kTouchDegreesPerUnit},
      {{1, 1, true, false}, true, Vec2(40, 20) * ControlInput::kTouchDegreesPerUnit},  // the mouse's flip only
      {{}, false, Vec2(40, 20) * ControlInput::kMouseDegreesPerCount},
      {{0.5f, 1, true, false}, false, Vec2(40, -20) * (0.5f * ControlInput::kMouseDegreesPerCount)},
      {{3, 3, false, true}, false, Vec2(40, 20) * (3 * ControlInput::kMouseDegreesPerCount)},  // touch's flip only
  };
  // Each case gets a fresh finger id, and id - 10 is the case's index in failure messages.
  int id = 10;
  for (auto& c : cases) {
    controls().SetLookSettings(c.look);
    if (c.touch) {
      // The finger lands in a frame of its own, so the next frame's move is a drag of exactly (40,
      // 20).
      Touch(id, TouchPhase::Down, {1200, 500});
      Frames(1);
      Touch(id, TouchPhase::Move, {1240, 520});
    } else {
      // Mouse motion turns the view only while the pointer is captured.
      input().SetPointerCaptured(true);
      input().AddMouseMotion({40, 20});
    }
    Frames(1);
    EXPECT_NEAR(controls().State().look.x, c.want.x, 1e-4) << "case " << id - 10;
    EXPECT_NEAR(controls().State().look.y, c.want.y, 1e-4) << "case " << id - 10;
    // The finger lifts and the pointer is let go, then a frame runs, so nothing held carries over
    // into the next case.
    if (c.touch) Touch(id, TouchPhase::Up, {1240, 520});
    input().SetPointerCaptured(false);
    Frames(1);
    ++id;
  }
}

TEST_F(ControlsTest, TheMouseTurnsTheViewOnlyWhileHeldForTheMatch) {
  input().AddMouseMotion({100, 0});  // moving to reach a button
  Frames(1);
  EXPECT_EQ(controls().State().look, Vec2(0, 0));
  // Wanting the pointer and holding it are separate: the match asks for it here though it isn't
  // captured, which is why the motion above was ignored.
  EXPECT_TRUE(controls().WantsPointerCapture());
  // Letting go withdraws the wish until TakePointerAgain restores it, with no frame needed in
  // between.
  controls().LetPointerGo();
  EXPECT_FALSE(controls().WantsPointerCapture());
  controls().TakePointerAgain();
  EXPECT_TRUE(controls().WantsPointerCapture());
}

TEST_F(ControlsTest, APadMovesLooksAndFires) {
  input().SetPad(PadAxis::LeftY, 1);
  input().SetPad(PadAxis::RightX, 0.5f);
  input().SetPad(PadAxis::RightTrigger, 1);
  // Without a dead zone this would leak into move.x, and the exact comparison below would fail.
  input().SetPad(PadAxis::LeftX, 0.05f);  // resting off centre: nothing
  Frames(1);
  EXPECT_EQ(controls().State().move, Vec2(0, 1));
  // A stick gives a turning rate, not a distance: half deflection for one frame is half the
  // degrees per second divided by 60.
  EXPECT_FLOAT_EQ(controls().State().look.x, 0.5f * ControlInput::kStickDegreesPerSecond / 60);
  EXPECT_TRUE(controls().State().fire);
}

TEST_F(ControlsTest, FocusLostLiftsTheFingersWithoutClicking) {
  Touch(1, TouchPhase::Down, {1820, 995});
  Touch(2, TouchPhase::Down, {400, 400});
  Frames(1);
  // Both fingers are dropped at once. The first is still over Pause, where an ordinary lift would
  // have clicked.
  input().ReleaseAll();
  Frames(1);
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(input().FingerAt(1));
  EXPECT_EQ(controls().State().move, Vec2(0, 0));
}

TEST_F(ControlsTest, UprightNothingIsClickedAndTheMatchTakesNoFinger) {
  // Taller than wide, the screen counts as upright, and both the UI and the match stop taking
  // input.
  engine().Get<Screen>().SetSize(1080, 2340);
  // Given in pixels directly, without the conversion from reference units that Touch makes.
  input().AddTouch({1, TouchPhase::Down, {540, 1000}});
  input().AddTouch({1, TouchPhase::Up, {540, 1000}});
  Frames(1);
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(controls().WantsPointerCapture());
}

TEST_F(ControlsTest, TheGyroTurnsTheViewOnlyWhenSwitchedOnAndFromWhereTheMatchResumed) {
  // Upright, the back of the phone toward heading -alpha.
  auto hold = [&](float alpha) { input().SetMotion({DeviceOrientationRotation(alpha, 90, 0), 0}); };
  auto looked = [&](int frames) {
    Vec2 sum{0, 0};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      sum += controls().State().look;
    }
    return sum;
  };
  hold(0);
  Frames(1);
  hold(-20);
  EXPECT_EQ(looked(60), Vec2(0, 0));  // off unless the player turns it on

  LookSettings gyro;
  gyro.gyro = true;
  controls().SetLookSettings(gyro);
  EXPECT_EQ(looked(10), Vec2(0, 0));  // where the phone is now is the zero
  hold(-30);
  EXPECT_NEAR(looked(60).x, 10, 0.05);

  auto* match = world().FindByPath("Canvas/Controls");
  match->SetActive(false);  // the pause screen
  hold(-80);
  EXPECT_EQ(looked(30), Vec2(0, 0));
  match->SetActive(true);
  EXPECT_EQ(looked(30), Vec2(0, 0));  // resumed from where the phone is held now
  hold(-70);
  EXPECT_NEAR(looked(60).x, -10, 0.05);

  input().ReleaseAll();  // focus lost: the pose from before is stale
  EXPECT_EQ(looked(5), Vec2(0, 0));
  hold(-40);
  EXPECT_EQ(looked(30), Vec2(0, 0));
  hold(-45);
  EXPECT_NEAR(looked(60).x, 5, 0.05);
  EXPECT_EQ(input().LastDevice(), InputDevice::None);  // turning the phone is no device of its own
}

}  // namespace
}  // namespace hf::test

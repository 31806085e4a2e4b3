// The reference layout fitted to phone-shaped screens.
#include "platform/ui/screen_shape.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/ui/screen.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// The scale is the smaller of width / 1920 and height / 1080, taken after the inset is removed
// from both sides. For 2340x1080 with inset 60 the height decides: (1080 - 120) / 1080 = 0.889.
// The whole screen is then 2632.5 x 1215 units and the inset 60 / 0.889 = 67.5 units, which is
// where the canvas starts.
TEST(ScreenShape, TheCanvasSpansTheScreenAtEveryShape) {
  struct Case {
    int w, h;
    float inset;
    float scale;
    UiRect canvas;
  } cases[] = {
      {1920, 1080, 0, 1, {0, 0, 1920, 1080}},
      {2340, 1080, 0, 1, {0, 0, 2340, 1080}},               // wider: more room left and right
      {1600, 1200, 0, 1600.0f / 1920, {0, 0, 1920, 1440}},  // 4:3: more room above and below
      {3840, 2160, 0, 2, {0, 0, 1920, 1080}},
      {2340, 1080, 60, 960.0f / 1080, {67.5f, 67.5f, 2632.5f - 67.5f, 1215 - 67.5f}},
  };
  for (auto& c : cases) {
    ScreenShape s{c.w, c.h, c.inset};
    EXPECT_FLOAT_EQ(s.Scale(), c.scale) << c.w << "x" << c.h;
    UiRect r = s.Canvas();
    EXPECT_NEAR(r.x0, c.canvas.x0, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(r.y0, c.canvas.y0, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(r.x1, c.canvas.x1, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(r.y1, c.canvas.y1, 1e-3) << c.w << "x" << c.h;
    // The safe area always holds the whole reference layout.
    EXPECT_GE(r.x1 - r.x0, 1920 - 1e-3);
    EXPECT_GE(r.y1 - r.y0, 1080 - 1e-3);
  }
}

// On a physically small screen the UI is drawn larger than the fit, so that
// the layout's smallest texts and buttons keep their size in points; a desktop
// (one pixel a point) and a tablet keep the plain fit.
TEST(ScreenShape, APhoneDrawsTheUiLargerAndItsCanvasShorter) {
  struct Case {
    int w, h;
    float ratio;
    float pointsPerUnit;
    Vec2 canvas;
  } cases[] = {
      {1920, 1080, 1, 1, {1920, 1080}},
      {1280, 720, 1, 1280.0f / 1920, {1920, 1080}},
      {2560, 1600, 2, 1280.0f / 1920, {1920, 1200}},                     // a tablet: the plain fit
      {2402, 1082, 2.625f, 0.3817f, {2397.6f, 1080}},                    // 915x412: the fit already holds
      {2340, 1080, 3, kMinPointsPerUnit, {2340 / 1.11f, 1080 / 1.11f}},  // 780x360: larger, and shorter
  };
  for (auto& c : cases) {
    ScreenShape s{c.w, c.h, 0, c.ratio};
    EXPECT_NEAR(s.PointsPerUnit(), c.pointsPerUnit, 1e-3) << c.w << "x" << c.h;
    EXPECT_GE(s.PointsPerUnit() * kMinTextUnits, kMinTextPoints - 1e-3) << c.w << "x" << c.h;
    EXPECT_GE(s.PointsPerUnit() * kMinTouchUnits, kMinTouchPoints - 1e-3) << c.w << "x" << c.h;
    UiRect r = s.Canvas();
    EXPECT_NEAR(r.x1 - r.x0, c.canvas.x, 0.5) << c.w << "x" << c.h;
    EXPECT_NEAR(r.y1 - r.y0, c.canvas.y, 0.5) << c.w << "x" << c.h;
    // A touch lands where the UI is drawn.
    EXPECT_NEAR(s.UnitsAt(s.PixelAt({300, 200})).x, 300, 1e-3);
  }
}

// The browser's safe area is side by side: a notch on the left keeps the UI
// off that side only, and the wider of it and the all-round inset holds.
TEST(ScreenShape, TheSafeAreaKeepsEachSideClearByItsOwnAmount) {
  ScreenShape s{2400, 1100, 10};
  s.edges = {90, 0, 30, 0};
  EXPECT_FLOAT_EQ(s.Scale(), 1);  // 2280 x 1080 pixels of room hold the reference layout at its own size
  UiRect r = s.Canvas();
  EXPECT_NEAR(r.x0, 90, 1e-3);
  EXPECT_NEAR(r.x1, 2400 - 30, 1e-3);
  EXPECT_NEAR(r.y0, 10, 1e-3);
  EXPECT_NEAR(r.y1, 1100 - 10, 1e-3);
}

TEST(ScreenShape, PixelsFromTheTopLeftAreUnitsFromTheBottomLeft) {
  ScreenShape s{2340, 1080, 0};
  // The scale is 1 here, so only the flip of y shows: pixel row 0 is the top, 1080 units up. It
  // also lets the round trip below be compared exactly.
  EXPECT_EQ(s.UnitsAt({100, 0}), Vec2(100, 1080));
  EXPECT_EQ(s.PixelAt(s.UnitsAt({777, 333})), Vec2(777, 333));
  ScreenShape tall{1080, 2340, 0};
  EXPECT_TRUE(tall.Portrait());
  EXPECT_FALSE(s.Portrait());
}

TEST(ScreenShape, AnInsetLargerThanTheScreenLeavesTheWholeScreen) {
  // Taking 500 from both sides would leave a negative size. The inset is dropped and the scale
  // falls back to 1 instead of 200 / 1920, so units equal pixels.
  ScreenShape s{200, 100, 500};
  EXPECT_FLOAT_EQ(s.Scale(), 1);
  UiRect r = s.Canvas();
  EXPECT_EQ(r.x0, 0);
  EXPECT_EQ(r.x1, 200);
}

class ScreenTest : public EngineFixture {};

TEST_F(ScreenTest, UpsideDownTheGameTimeStandsStillAndRealTimeGoesOn) {
  auto& screen = engine().Get<Screen>();
  Frames(60);
  double game = engine().clock().GameTime(), real = engine().clock().RealTime();
  // A portrait size stops the game clock without touching its time scale. 60 frames still add one
  // second of real time.
  screen.SetSize(1080, 2340);
  Frames(60);
  EXPECT_DOUBLE_EQ(engine().clock().GameTime(), game);
  EXPECT_DOUBLE_EQ(engine().clock().RealTime(), real + 1);
  EXPECT_EQ(engine().clock().DeltaTime(), 0);
  EXPECT_EQ(engine().clock().TimeScale(), 1);  // what the game set is left alone
  screen.SetSize(2340, 1080);
  Frames(60);
  // Only the second after turning back is added; the one spent upside down is not caught up.
  EXPECT_NEAR(engine().clock().GameTime(), game + 1, 1e-9);
}

TEST_F(ScreenTest, WithoutFocusNothingIsHeard) {
  auto& screen = engine().Get<Screen>();
  screen.SetFocused(false);
  // No frame runs in between, so the focus change itself must mute and unmute the audio.
  EXPECT_TRUE(engine().Get<AudioSystem>().Silent());
  EXPECT_TRUE(screen.Interrupted());
  screen.SetFocused(true);
  EXPECT_FALSE(engine().Get<AudioSystem>().Silent());
  EXPECT_FALSE(screen.Interrupted());
}

TEST_F(ScreenTest, CanvasesLayOutOnTheScreensShape) {
  Scene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Pause", "position": [-100, -85, 0], "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [130, 130]}},
    {"name": "Middle", "rect": {"size": [100, 100]}}]}]})");
  // The size changes after the scene is loaded, so the rectangles must follow the current screen.
  // Pause hangs from the top right corner: (2340 - 100, 1080 - 85) = (2240, 995). Middle stays at
  // half the size, (1170, 540).
  engine().Get<Screen>().SetSize(2340, 1080);
  auto pause = ScreenRect(*world().FindByPath("Canvas/Pause"));
  auto middle = ScreenRect(*world().FindByPath("Canvas/Middle"));
  ASSERT_TRUE(pause && middle);
  EXPECT_EQ(pause->Center(), Vec2(2240, 995));
  EXPECT_EQ(middle->Center(), Vec2(1170, 540));
}

// A dimmer behind a pop-up covers the notch's strip too; the pop-up itself stays inside the safe area.
TEST_F(ScreenTest, APanelSpanningItsCanvasCoversTheWholeScreen) {
  Scene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Dimmer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [
      {"name": "Window", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [200, 0]}}]},
    {"name": "Inset", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, 0]}}]}]})");
  auto& screen = engine().Get<Screen>();
  screen.SetSize(2402, 1082);
  screen.SetSafeEdges({84, 0, 0, 0});
  UiRect canvas = CanvasRect(world()), whole = ScreenArea(world());
  ASSERT_GT(canvas.x0, whole.x0);
  auto dimmer = ScreenRect(*world().FindByPath("Canvas/Dimmer"));
  auto window = ScreenRect(*world().FindByPath("Canvas/Dimmer/Window"));
  auto inset = ScreenRect(*world().FindByPath("Canvas/Inset"));
  ASSERT_TRUE(dimmer && window && inset);
  EXPECT_FLOAT_EQ(dimmer->x0, whole.x0);
  EXPECT_FLOAT_EQ(dimmer->x1, whole.x1);
  EXPECT_FLOAT_EQ(window->x0, canvas.x0 - 100);  // its centre on the safe area's edge, as laid out
  EXPECT_GT(inset->x0, canvas.x0);               // not the whole canvas: laid out as it says
}

}  // namespace
}  // namespace hf::test

// The match's screen at phone shapes: the top banner slot never covers the
// enemy count or the countdown, and the corner elements stay in their corners.
#include "advertising/ads_manager.h"
#include "level_fixture.h"
#include "platform/input/input_state.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"

namespace hf::test {
namespace {

// Loads the real level scene, gives the screen one size after another and checks where the HUD's
// rectangles land. Each test starts a level and runs frames before it measures, so that the banner
// or the touch controls are up. The sizes then change without another frame, so a rectangle has to
// be read again after each SetSize and can't be kept from an earlier one. A path that isn't found
// or has no rectangle fails the test inside RectOf, which then returns a default rectangle so that
// the other checks still run.
class HudLayout : public LevelFixture {
 public:
  UiRect RectOf(const std::string& path) {
    auto* o = world().FindByPath(path);
    EXPECT_TRUE(o) << path;
    auto r = o ? ScreenRect(*o) : std::nullopt;
    EXPECT_TRUE(r) << path;
    return r.value_or(UiRect{});
  }
};

constexpr const char* kHud[] = {
    "PlayCanvas/PlayPanel/LevelDisplay/EnemiesLabel", "PlayCanvas/PlayPanel/LevelDisplay/EnemiesText",
    "PlayCanvas/PlayPanel/LevelDisplay/TimeLabel", "PlayCanvas/PlayPanel/LevelDisplay/TimeText"};

// The labels are compared with BannerSpace and not with the banner itself. As the banner is first
// shown to lie inside that space, a label clear of the space is clear of the banner too.
TEST_F(HudLayout, AShownTopBannerCoversNeitherTheEnemiesNorTheTimeLeft) {
  StartLevel(1);
  Seconds(1);
  AdsManager::Instance()->ShowSimpleBannerOnTop();
  Frames(2);
  auto* banner = world().FindByPath("Banner test-banner-top/Content");
  ASSERT_TRUE(banner && banner->ActiveInHierarchy());
  for (auto [w, h] : {std::pair{1920, 1080}, {2340, 1080}, {2520, 1080}, {1600, 1200}, {1440, 1080}}) {
    engine().Get<Screen>().SetSize(w, h);
    UiRect shown = *ScreenRect(*banner), space = RectOf("PlayCanvas/PlayPanel/BannerSpace");
    // Two opposite corners are enough, since an upright rectangle that holds both of them holds
    // everything between them.
    EXPECT_TRUE(space.Contains({shown.x0, shown.y0}) && space.Contains({shown.x1, shown.y1})) << w << "x" << h;
    for (auto* path : kHud) {
      UiRect r = RectOf(path);
      EXPECT_FALSE(r.Overlaps(space)) << path << " at " << w << "x" << h;
      EXPECT_FALSE(r.Overlaps(RectOf("PlayCanvas/PlayPanel/PauseButton"))) << path << " at " << w << "x" << h;
    }
  }
}

TEST_F(HudLayout, CornerElementsFollowTheScreensCorners) {
  StartLevel(1);
  Frames(1);
  for (auto [w, h] : {std::pair{1920, 1080}, {2340, 1080}, {1600, 1200}}) {
    auto& screen = engine().Get<Screen>();
    screen.SetSize(w, h);
    // The margins are taken from the screen shape's own size and not from w and h, and they must
    // come out the same at each shape.
    Vec2 size = screen.Shape().Size();
    UiRect pause = RectOf("PlayCanvas/PlayPanel/PauseButton");
    EXPECT_NEAR(size.x - pause.x1, 35, 1e-3) << w << "x" << h;
    EXPECT_NEAR(size.y - pause.y1, 20, 1e-3) << w << "x" << h;
    UiRect fire = RectOf("PlayCanvas/PlayPanel/TouchControls/Visuals/FireButton");
    EXPECT_NEAR(size.x - fire.x1, 140, 1e-3) << w << "x" << h;
    UiRect health = RectOf("PlayCanvas/PlayPanel/HealthBar");
    EXPECT_NEAR(health.x0, 60, 1e-3) << w << "x" << h;
    EXPECT_NEAR(health.y0, 58, 1e-3) << w << "x" << h;
  }
}

TEST_F(HudLayout, TheTouchControlsKeepClearOfTheHudAndThePauseButton) {
  StartLevel(1);
  // Played by touch: the controls are up and the ammo panel makes room for them.
  engine().Get<InputState>().SetLastDevice(InputDevice::Touch);
  // One frame lets the scene react to the touch device before anything is measured.
  Frames(1);
  const char* controls[] = {"StickBase", "FireButton", "ReloadButton", "JumpButton"};
  const char* hud[] = {"PlayCanvas/PlayPanel/LevelDisplay/EnemiesBox",
                       "PlayCanvas/PlayPanel/LevelDisplay/TimeBox",
                       "PlayCanvas/PlayPanel/HealthBar",
                       "PlayCanvas/PlayPanel/HealthBar/Label",
                       "PlayCanvas/PlayPanel/PauseButton",
                       "PlayCanvas/PlayPanel/BannerSpace",
                       "HudCanvas/Display/Crosshair",
                       "HudCanvas/Display/Ammo",
                       "HudCanvas/Display/Ammo/ReloadIndicator/ReloadText"};
  for (auto [w, h] : {std::pair{1920, 1080}, {2340, 1080}, {1600, 1200}, {1440, 1080}}) {
    engine().Get<Screen>().SetSize(w, h);
    for (auto* c : controls) {
      UiRect control = RectOf(std::string("PlayCanvas/PlayPanel/TouchControls/Visuals/") + c);
      for (auto* e : hud) EXPECT_FALSE(control.Overlaps(RectOf(e))) << c << " over " << e << " at " << w << "x" << h;
      for (auto* other : controls) {
        // Comparing pointers works because both loops walk the same array. Each pair is tested in
        // both orders.
        if (other == c) continue;
        EXPECT_FALSE(control.Overlaps(RectOf(std::string("PlayCanvas/PlayPanel/TouchControls/Visuals/") + other)))
            << c << " over " << other << " at " << w << "x" << h;
      }
    }
  }
}

}  // namespace
}  // namespace hf::test

// Level 1 played by fingers in a phone-shaped window (SDL's offscreen driver),
// with the top banner up: drawn, saved and read back pixel by pixel. The
// screen_shapes test checks the world and the corners; this one checks what
// fingers and a banner put on screen: the stick where the thumb landed, and the
// banner drawn beside the enemy count and the countdown, not over them.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "advertising/ads_manager.h"
#include "level/level_fixture.h"
#include "platform/desktop/desktop_surface.h"
#include "platform/input/input_state.h"
#include "platform/net/picture_decoder.h"
#include "platform/surface/surface_events.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_layout.h"

namespace hf::test {
namespace {

struct Rgb {
  int r, g, b;
};

class TouchMatchDrawn : public LevelFixture {
 public:
  void Open(int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string why;
    SurfaceSettings settings;
    settings.width = w;
    settings.height = h;
    settings.vsync = false;
    backend_ = DesktopSurface::Open(settings, why);
    ASSERT_TRUE(backend_) << why;
    backend_->DescribeTo(engine());
  }
  void TearDown() override {
    backend_.reset();
    LevelFixture::TearDown();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      TellScreen(engine(), backend_->Shape());
      backend_->Poll(engine());
      Frames(1);
    }
  }
  void Finger(int id, TouchPhase phase, Vec2 units) {
    engine().Get<InputState>().AddTouch({id, phase, engine().Get<Screen>().Shape().PixelAt(units)});
  }
  // Draws the frame, saves it and reads it back.
  Picture Shot(const std::string& name) {
    backend_->Draw(engine(), 1);
    auto file = dataDir_ / name;
    std::string why;
    EXPECT_TRUE(backend_->SaveScreenshot(file, why)) << why;
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto decoded = DecodePicture(bytes.str());
    EXPECT_TRUE(decoded.picture) << decoded.error;
    return decoded.picture ? *decoded.picture : Picture{};
  }
  // The colour at a point given in reference units (origin bottom-left, as the UI's rects);
  // the picture's rows run from the top, as screen pixels do.
  Rgb At(const Picture& p, Vec2 units) {
    Vec2 pixel = engine().Get<Screen>().Shape().PixelAt(units);
    int x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
    EXPECT_TRUE(x >= 0 && x < p.width && y >= 0 && y < p.height) << x << "," << y;
    x = std::clamp(x, 0, p.width - 1);
    y = std::clamp(y, 0, p.height - 1);
    const uint8_t* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    return {c[0], c[1], c[2]};
  }
  UiRect RectOf(const std::string& path) { return *ScreenRect(Object(path)); }

  std::unique_ptr<DesktopSurface> backend_;
};

// A HUD box's 60% dark blue over the sky: much darker than the sky just below the box.
bool DarkOverSky(Rgb box, Rgb sky) {
  return box.r < sky.r * 0.6 && box.g < sky.g * 0.6 && box.b < sky.b * 0.6 && box.b > box.r;
}

class TouchMatchShapes : public TouchMatchDrawn, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TouchMatchShapes, TheThumbWalksTheFingerFiresAndTheBannerClearsTheHud) {
  auto [w, h] = GetParam();
  Open(w, h);
  StartLevel(1);
  Step(60);
  AdsManager::Instance()->ShowSimpleBannerOnTop();
  Step(1);
  float startZ = player().gameObject().WorldPosition().z;
  UiRect fire = RectOf("PlayCanvas/PlayPanel/TouchControls/Visuals/FireButton");
  Finger(1, TouchPhase::Down, {400, 400});
  Finger(2, TouchPhase::Down, fire.Center());
  Step(1);
  Finger(1, TouchPhase::Move, {400, 540});
  Step(30);
  EXPECT_GT(player().gameObject().WorldPosition().z, startZ + 1);
  auto shot = Shot("touch-match-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
  ASSERT_EQ(shot.width, w);
  ASSERT_EQ(shot.height, h);

  // The banner is drawn in its slot, and the enemy count and the countdown show beside it, uncovered.
  UiRect banner = RectOf("Banner test-banner-top/Content");
  Rgb inBanner = At(shot, {banner.x0 + 4, banner.Center().y});
  EXPECT_TRUE(inBanner.r > 200 && inBanner.g > 170 && inBanner.b < 100)
      << inBanner.r << "," << inBanner.g << "," << inBanner.b;
  UiRect enemies = RectOf("PlayCanvas/PlayPanel/LevelDisplay/EnemiesBox");
  UiRect time = RectOf("PlayCanvas/PlayPanel/LevelDisplay/TimeBox");
  EXPECT_FALSE(banner.Overlaps(enemies));
  EXPECT_FALSE(banner.Overlaps(time));
  EXPECT_TRUE(DarkOverSky(At(shot, {enemies.x1 - 4, enemies.y1 - 4}), At(shot, {enemies.x1 - 4, enemies.y0 - 8})));
  EXPECT_TRUE(DarkOverSky(At(shot, {time.x0 + 4, time.y1 - 4}), At(shot, {time.x0 + 4, time.y0 - 8})));

  // The stick came up where the thumb landed, its knob under the thumb; its base lightens the floor.
  UiRect stick = RectOf("PlayCanvas/PlayPanel/TouchControls/Visuals/StickBase");
  UiRect knob = RectOf("PlayCanvas/PlayPanel/TouchControls/Visuals/StickBase/Knob");
  EXPECT_NEAR(stick.Center().x, 400, 1);
  EXPECT_NEAR(stick.Center().y, 400, 1);
  EXPECT_NEAR(knob.Center().y, 540, 1);
  Rgb inBase = At(shot, {stick.Center().x, stick.y0 + 10}), below = At(shot, {stick.Center().x, stick.y0 - 10});
  EXPECT_GT(inBase.b, below.b + 10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TouchMatchShapes, ::testing::Values(std::pair{2340, 1080}, std::pair{1600, 1200}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
}  // namespace hf::test

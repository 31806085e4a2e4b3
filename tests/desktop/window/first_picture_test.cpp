// The game's first picture is the loading screen, which has no camera: it is
// cleared straight into the window, and the 3D pass (its programs and its
// off-screen picture) is made once it has been shown. Drawn that way or
// through the 3D pass, the screen must look the same, at every quality.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/window/window_match.h"
#include "open_window_match.h"
#include "platform/app/application.h"
#include "platform/gl/desktop_renderer.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

class FirstPicture : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    match_ = OpenTestWindowMatch("first-picture");
    ASSERT_TRUE(match_);
    match_->engine().Get<Application>().SetQualityLevel(GetParam());
  }
  std::vector<uint8_t> Shown() {
    int w = 0, h = 0;
    auto pixels = match_->Picture(w, h);
    EXPECT_EQ(static_cast<size_t>(w) * h * 4, pixels.size());
    return pixels;
  }
  std::unique_ptr<WindowMatch> match_;
};

TEST_P(FirstPicture, TheLoadingScreenLooksTheSameBeforeAndAfterThe3DPassIsMade) {
  auto& renderer = match_->surface().renderer();
  match_->Draw();
  EXPECT_FALSE(renderer.SceneReady()) << "the first picture waited for the 3D pass";
  auto first = Shown();
  match_->Draw();
  EXPECT_TRUE(renderer.SceneReady()) << "made once the first picture is shown";
  match_->Draw();  // through the 3D pass and, below the top quality's size, its off-screen picture
  auto later = Shown();
  ASSERT_EQ(first.size(), later.size());
  int worst = 0;
  for (size_t i = 0; i < first.size(); ++i) worst = std::max(worst, std::abs(first[i] - later[i]));
  EXPECT_EQ(worst, 0) << "a channel differs by " << worst;
}

INSTANTIATE_TEST_SUITE_P(Qualities, FirstPicture, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace hf::test

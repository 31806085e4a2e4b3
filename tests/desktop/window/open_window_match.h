#pragma once
// The window tests' game: an off-screen window over a fresh data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/window/window_match.h"
#include "kit/fps_player.h"
#include "kit/kit_arena.h"
#include "support/engine_fixture.h"

namespace hf::test {

// Null, with the reason as a test failure, where no off-screen window opens.
inline std::unique_ptr<WindowMatch> OpenTestWindowMatch(const std::string& folder, int width = 1280, int height = 720) {
  SessionOptions options;
  options.dataDir = FreshDir(folder);
  options.assetDir = AssetDir();
  std::string why;
  auto match = WindowMatch::Open(options, why, width, height);
  if (!match) ADD_FAILURE() << "no off-screen window: " << why;
  return match;
}

// Saves the window's picture as `name`.png where HF_PICTURE_DIR says, when it says.
inline void KeepPicture(WindowMatch& match, const std::string& name) {
  if (const char* dir = std::getenv("HF_PICTURE_DIR")) {
    std::string why;
    EXPECT_TRUE(match.Save(std::filesystem::path(dir) / (name + ".png"), why)) << why;
  }
}

// The phone shapes the screenshot tests lay the menus out at, in points.
struct PhoneSize {
  int width, height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline const auto kPhoneSizes = ::testing::Values(PhoneSize{915, 412}, PhoneSize{780, 360});
inline std::string PhoneSizeName(const ::testing::TestParamInfo<PhoneSize>& size) { return size.param.Name(); }

// A test with a window game of its own in `folder`; `Keep` saves a picture where HF_PICTURE_DIR says.
class WindowMatchFixture : public ::testing::Test {
 protected:
  explicit WindowMatchFixture(std::string folder) : folder_(std::move(folder)) {}
  void SetUp() override {
    match_ = OpenTestWindowMatch(folder_);
    ASSERT_TRUE(match_);
  }
  void Keep(const std::string& name) { KeepPicture(*match_, name); }
  FpsPlayer& Player() { return *match_->engine().Get<KitArena>().Player(); }

  std::unique_ptr<WindowMatch> match_;

 private:
  std::string folder_;
};

}  // namespace hf::test

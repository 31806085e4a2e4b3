// Dynamic resolution in the drawn match: slow frames shrink the 3D to the
// preset's floor, and the HUD's texts stay as sharp as at full size because the
// UI is drawn at the window's own pixels. With HF_PICTURE_DIR set, the pictures
// are also saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "open_window_match.h"
#include "platform/app/application.h"
#include "platform/render/quality_preset.h"

namespace hf::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Neighbouring pixels across a hard edge (a glyph's stroke against what is behind it) in a box of window pixels.
int HardEdges(const std::vector<uint8_t>& rgba, int x0, int y0, int x1, int y1) {
  auto light = [&](int x, int y) {
    const uint8_t* p = rgba.data() + 4 * (static_cast<size_t>(y) * kWidth + x);
    return (p[0] + p[1] + p[2]) / 3;
  };
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1 - 1; ++x) n += std::abs(light(x, y) - light(x + 1, y)) > 140;
  return n;
}

void Keep(WindowMatch& match, const std::string& name) {
  const char* dir = std::getenv("HF_PICTURE_DIR");
  std::string why;
  if (dir && !match.Save(std::string(dir) + "/" + name + ".png", why)) ADD_FAILURE() << why;
}

TEST(DynamicResolutionDrawn, SlowFramesShrinkThe3dButNotTheTexts) {
  auto match = OpenTestWindowMatch("dynamic_resolution_drawn");
  ASSERT_TRUE(match);
  match->engine().Get<Application>().SetQualityLevel(1);
  match->StartLevel(1, 1);
  match->Run(30);
  auto& renderer = match->backend().renderer();
  ASSERT_EQ(renderer.LastRenderSize(), ScaledRenderSize(kWidth, kHeight, QualityPresetFor(1)));
  int w = 0, h = 0;
  auto sharp = match->Picture(w, h);
  ASSERT_EQ(w, kWidth);
  Keep(*match, "dynamic_resolution_ceiling");

  // A machine that takes 50 ms a frame: the 3D goes down to the floor and stays there.
  for (int i = 0; i < 600; ++i) renderer.AddFrameTime(0.05);
  match->Draw();
  float floor = QualityPresetFor(1).minRenderScale;
  EXPECT_EQ(renderer.RenderScale(), floor);
  EXPECT_EQ(renderer.LastRenderSize(), ScaledRenderSize(kWidth, kHeight, floor));
  auto scaled = match->Picture(w, h);
  Keep(*match, "dynamic_resolution_floor");

  // The ammunition count, bottom right (1600..1780 x 70..150 of the 1920x1080 layout), white on the arena.
  int x0 = 1600 * kWidth / 1920, x1 = 1780 * kWidth / 1920;
  int y0 = kHeight - 150 * kHeight / 1080, y1 = kHeight - 70 * kHeight / 1080;
  int before = HardEdges(sharp, x0, y0, x1, y1), after = HardEdges(scaled, x0, y0, x1, y1);
  ASSERT_GT(before, 20) << "no text where the ammunition count should be";
  EXPECT_GE(after, before * 9 / 10) << "the texts were stretched with the 3D";
}

}  // namespace
}  // namespace hf::test

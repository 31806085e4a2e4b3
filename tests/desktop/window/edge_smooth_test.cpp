// The off-screen 3D picture stretched into the window with and without the
// edge-smoothing pass, on a crafted picture: a white staircase on black (a
// slanted edge, as drawn with one sample a pixel) beside flat ground and a
// straight edge. The pass must soften the staircase, keep what is flat or
// straight exactly, and not move the edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "open_window_match.h"
#include "platform/gl/gl.h"
#include "platform/gl/render_target.h"

namespace hf::test {
namespace {

constexpr int kSize = 96;

// The window's pixels after the crafted picture went through the target; one channel (it is grey).
std::vector<int> Shown(RenderTarget& target, bool smoothEdges) {
  target.Begin({kSize, kSize}, 1);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(1, 1, 1, 1);
  // Left half: a staircase one pixel a row, rising one pixel to the right every two rows.
  for (int y = 0; y < kSize; ++y) {
    glScissor(0, y, y / 2, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Right half: a straight edge across it, white below the middle.
  glScissor(kSize / 2, 0, kSize / 2, kSize / 2);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  target.Finish({0, 0, kSize, kSize}, smoothEdges);
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<int> grey(static_cast<size_t>(kSize) * kSize);
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = rgba[4 * i];
  return grey;
}

TEST(EdgeSmoothTest, SoftensSlantedEdgesAndKeepsFlatAndStraightOnes) {
  auto match = OpenTestWindowMatch("edge-smooth");
  ASSERT_TRUE(match);
  RenderTarget target;
  auto plain = Shown(target, false);
  auto smooth = Shown(target, true);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  auto at = [](const std::vector<int>& p, int x, int y) { return p[static_cast<size_t>(y * kSize + x)]; };

  int plainGreys = 0, smoothGreys = 0;
  long plainSum = 0, smoothSum = 0;
  for (int y = 4; y < kSize - 4; ++y)
    for (int x = 0; x < kSize / 2; ++x) {
      plainGreys += at(plain, x, y) > 8 && at(plain, x, y) < 247;
      smoothGreys += at(smooth, x, y) > 8 && at(smooth, x, y) < 247;
      plainSum += at(plain, x, y);
      smoothSum += at(smooth, x, y);
    }
  EXPECT_EQ(plainGreys, 0) << "the plain stretch of a same-size picture is a copy";
  EXPECT_GT(smoothGreys, kSize / 2) << "the staircase's steps were not softened";
  // Softened, not moved: the white the staircase covers stays within a pixel a row.
  EXPECT_NEAR(static_cast<double>(smoothSum), static_cast<double>(plainSum), 255.0 * kSize);

  // Away from the staircase and the corner (flat black, flat white, and the straight edge) nothing changes.
  int changed = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = kSize / 2 + 8; x < kSize; ++x) changed += at(plain, x, y) != at(smooth, x, y);
  EXPECT_EQ(changed, 0) << "flat or straight pixels changed";
}

}  // namespace
}  // namespace hf::test

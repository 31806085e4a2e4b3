/*
 * Checks the two steps that keep a 16:9 picture undistorted in a window of another shape.
 * LetterboxViewport finds the centred rectangle, and DrawableToReference uses it to turn a window
 * pixel into 1920x1080 reference units, or into nothing when the pixel lies in a bar.
 */
#include "platform/gl/letterbox.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// For 1920x1200, the full width needs 1920 * 9 / 16 = 1080 rows; the 120 left over are split into
// 60 above and 60 below. A window with no width must give an all-zero viewport.
struct FitCase {
  int width, height;
  Viewport expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, KeepsSixteenByNineCentred) {
  auto c = GetParam();
  Viewport v = LetterboxViewport(c.width, c.height);
  EXPECT_EQ(v.x, c.expected.x);
  EXPECT_EQ(v.y, c.expected.y);
  EXPECT_EQ(v.width, c.expected.width);
  EXPECT_EQ(v.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{1280, 720, {0, 0, 1280, 720}},     // exact fit
                                           FitCase{1920, 1200, {0, 60, 1920, 1080}},  // bars above and below
                                           FitCase{2000, 1080, {40, 0, 1920, 1080}},  // bars left and right
                                           FitCase{960, 960, {0, 210, 960, 540}},     // square
                                           FitCase{0, 720, {0, 0, 0, 0}}));           // minimised

struct PointCase {
  const char* what;
  int width, height;
  Vec2 pixel;
  std::optional<Vec2> expected;
};

class LetterboxPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxPoint, MapsMousePixelsToReferenceUnits) {
  auto c = GetParam();
  // Pixels count down from the top and reference units count up, hence the window height. At
  // 1280x720 the scale is 2/3, so (640, 360) becomes 640 / (2/3) = 960 and (720 - 360) / (2/3) =
  // 540.
  auto got = DrawableToReference(c.pixel, LetterboxViewport(c.width, c.height), c.height);
  // Stops here on a mismatch, so the expected value is read only when there is one.
  ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
  if (got) {
    EXPECT_NEAR(got->x, c.expected->x, 0.01f) << c.what;
    EXPECT_NEAR(got->y, c.expected->y, 0.01f) << c.what;
  }
}

// The picture's far edges count as inside: pixel (1280, 720) still maps. Cases are named by index
// because test names cannot hold the spaces in their descriptions.
INSTANTIATE_TEST_SUITE_P(
    Points, LetterboxPoint,
    ::testing::Values(PointCase{"centre", 1280, 720, {640, 360}, Vec2(960, 540)},
                      PointCase{"window top-left is reference top-left", 1280, 720, {0, 0}, Vec2(0, 1080)},
                      PointCase{"window bottom-right", 1280, 720, {1280, 720}, Vec2(1920, 0)},
                      PointCase{"top bar of a tall window", 1920, 1200, {960, 30}, std::nullopt},
                      PointCase{"just inside below the top bar", 1920, 1200, {0, 60}, Vec2(0, 1080)},
                      PointCase{"side bar of a wide window", 2000, 1080, {20, 540}, std::nullopt},
                      PointCase{"inside a pillarboxed window", 2000, 1080, {1000, 1080}, Vec2(960, 0)}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Letterbox, ScaleIsPixelsPerReferenceUnit) {
  EXPECT_FLOAT_EQ(LetterboxViewport(1280, 720).Scale(), 1280.0f / 1920.0f);
  // Width is the limit here: 3840 / 1920 = 2, with bars filling the spare height.
  EXPECT_FLOAT_EQ(LetterboxViewport(3840, 2400).Scale(), 2.0f);
}

}  // namespace
}  // namespace hf

// What each graphics quality buys: three different render sizes and splat
// counts, costs growing from low to high, and safe answers for odd inputs.
#include "platform/render/quality_preset.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(QualityPreset, EachQualityCostsMoreThanTheOneBelow) {
  // Starts at 1 because each preset is compared with the one below it. Scale and splat count must
  // strictly grow; the other settings may stay equal between neighbours but never drop.
  for (int q = 1; q < kQualityPresetCount; ++q) {
    const auto &lower = QualityPresetFor(q - 1), &higher = QualityPresetFor(q);
    EXPECT_LT(lower.renderScale, higher.renderScale) << q;
    EXPECT_LT(lower.maxSplats, higher.maxSplats) << q;
    EXPECT_LE(lower.antiAliasSamples, higher.antiAliasSamples) << q;
    EXPECT_LE(lower.blobShadows, higher.blobShadows) << q;
    EXPECT_LE(lower.detailedLight, higher.detailedLight) << q;
  }
  EXPECT_EQ(QualityPresetFor(2).renderScale, 1.0f) << "high draws every pixel";
}

// The expected sizes show scales of 0.5, 0.75 and 1: 1280x720 becomes 640x360, 960x540 or stays
// whole. A 1x1 picture keeps one pixel instead of rounding to nothing, while a side of zero or
// less gives 0x0. Qualities out of range use the nearest preset: -3 acts as 0 and 9 as 2.
struct SizeCase {
  int quality, width, height;
  PixelSize expected;
};

class RenderSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RenderSizeTest, ScalesThePicture) {
  auto c = GetParam();
  EXPECT_EQ(ScaledRenderSize(c.width, c.height, QualityPresetFor(c.quality)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderSizeTest,
                         ::testing::Values(SizeCase{0, 1280, 720, {640, 360}}, SizeCase{1, 1280, 720, {960, 540}},
                                           SizeCase{2, 1280, 720, {1280, 720}}, SizeCase{0, 1, 1, {1, 1}},
                                           SizeCase{0, 0, 720, {0, 0}}, SizeCase{1, -5, 10, {0, 0}},
                                           SizeCase{-3, 1280, 720, {640, 360}}, SizeCase{9, 1280, 720, {1280, 720}}));

}  // namespace
}  // namespace hf

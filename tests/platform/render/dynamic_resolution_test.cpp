// Dynamic resolution against made-up machines: a frame costs a fixed part plus
// a part that follows the 3D's pixels (the square of the scale), with a little
// noise. It must find a scale that fits, stay inside the preset's range, not
// flicker at the edge of the budget, and shrug off single slow frames.
#include "platform/render/dynamic_resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace hf {
namespace {

constexpr double k60 = 1.0 / 60, k30 = 1.0 / 30;

struct Machine {
  double fixed, perArea;  // seconds a frame, and seconds more for the 3D at full size
  double Frame(float scale) const { return fixed + perArea * scale * scale; }
};

struct Played {
  float finalScale = 0;
  int changesLate = 0;  // scale changes in the second half
  int framesOverLate = 0;
};

Played Play(DynamicResolution& dr, const Machine& m, int frames, double budget) {
  std::mt19937 noise(7);
  std::uniform_real_distribution<double> jitter(0.95, 1.05);
  Played out;
  float scale = dr.Scale();
  for (int i = 0; i < frames; ++i) {
    double t = m.Frame(scale) * jitter(noise);
    float next = dr.AddFrame(t);
    if (i >= frames / 2) {
      out.changesLate += next != scale;
      out.framesOverLate += t > budget * 1.2;
    }
    scale = next;
  }
  out.finalScale = scale;
  return out;
}

struct SettleCase {
  std::string name;
  Machine machine;
  double budget;
  float lowest, highest;  // where the scale must settle
  friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
};

class SettleTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleTest, FindsAScaleThatFitsAndStaysThere) {
  const auto& c = GetParam();
  DynamicResolution dr(c.budget);
  dr.SetRange({0.3f, 0.75f});
  constexpr int kFrames = 20000;  // five and a half minutes at 60 fps
  Played p = Play(dr, c.machine, kFrames, c.budget);
  EXPECT_GE(p.finalScale, c.lowest);
  EXPECT_LE(p.finalScale, c.highest);
  EXPECT_GE(p.finalScale, 0.3f);
  EXPECT_LE(p.finalScale, 0.75f);
  // A try upward now and then is fine; a change every few windows is flicker.
  EXPECT_LE(p.changesLate, 20) << "the scale flickers";
  if (c.machine.fixed < c.budget) {
    EXPECT_LE(p.framesOverLate, kFrames / 2 / 20) << "too many frames over the budget";
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Machines, SettleTest, ::testing::Values(
    // 5 + 5 ms at full size: the ceiling fits with room to spare.
    SettleCase{"Fast", {0.005, 0.005}, k60, 0.75f, 0.75f},
    // 4 + 40 ms: fits up to a scale of 0.63; the noise may keep it a step lower.
    SettleCase{"FillBound", {0.004, 0.040}, k60, 0.48f, 0.66f},
    // The same machine at 30 fps has room for the ceiling.
    SettleCase{"FillBoundAt30", {0.004, 0.040}, k30, 0.75f, 0.75f},
    // Nothing but the floor is left when the rest of the frame is over the budget.
    SettleCase{"Hopeless", {0.030, 0.040}, k60, 0.3f, 0.3f}),
    [](const auto& p) { return p.param.name; });
// clang-format on

TEST(DynamicResolution, OneSlowFrameInAWindowMovesNothing) {
  DynamicResolution dr(k60);
  dr.SetRange({0.3f, 0.75f});
  for (int i = 0; i < 3000; ++i) dr.AddFrame(i % 10 == 0 ? 0.12 : 0.016);
  EXPECT_EQ(dr.Scale(), 0.75f);
}

TEST(DynamicResolution, TimesThatAreNoFrameAreIgnored) {
  DynamicResolution dr(k60);
  dr.SetRange({0.3f, 0.75f});
  // A stall (a hidden page, a dragged window) and nonsense times.
  for (double t :
       {0.5, 3.0, 0.0, -0.016, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    for (int i = 0; i < 100; ++i) dr.AddFrame(t);
    EXPECT_EQ(dr.Scale(), 0.75f) << t;
  }
}

TEST(DynamicResolution, ComesBackUpWhenTheLoadGoes) {
  DynamicResolution dr(k60);
  dr.SetRange({0.3f, 0.75f});
  Play(dr, {0.030, 0.040}, 2000, k60);  // a heavy fight
  ASSERT_EQ(dr.Scale(), 0.3f);
  // Back to the menu: within a minute the 3D is sharp again.
  Played p = Play(dr, {0.005, 0.005}, 3600, k60);
  EXPECT_EQ(p.finalScale, 0.75f);
}

TEST(DynamicResolution, KeepsItsScaleWhenToldTheSameRangeAgain) {
  DynamicResolution dr(k60);
  dr.SetRange({0.3f, 0.75f});
  Play(dr, {0.030, 0.040}, 600, k60);
  float dropped = dr.Scale();
  ASSERT_LT(dropped, 0.75f);
  dr.SetRange({0.3f, 0.75f});  // the loops say it every frame
  EXPECT_EQ(dr.Scale(), dropped);
  dr.SetRange({0.5f, 1.0f});  // another quality starts at its ceiling
  EXPECT_EQ(dr.Scale(), 1.0f);
}

struct RangeCase {
  int quality;
  double pixelRatio, cap;
  RenderScaleRange expected;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, CapsTheCeilingByCssPixels) {
  const auto& c = GetParam();
  auto r = RenderScaleRangeFor(QualityPresetFor(c.quality), c.pixelRatio, c.cap);
  EXPECT_NEAR(r.floor, c.expected.floor, 1e-4);
  EXPECT_NEAR(r.ceiling, c.expected.ceiling, 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, RangeTest, ::testing::Values(
    RangeCase{1, 1.0, 1.5, {0.4f, 0.75f}},          // a desktop screen: the preset's own range
    RangeCase{1, 2.625, 1.5, {0.4f, 1.5f / 2.625f}},  // a phone: at most 1.5 device pixels per CSS pixel
    RangeCase{0, 2.625, 1.5, {0.3f, 0.5f}},          // low is below the cap already
    RangeCase{2, 2.625, 1.5, {1.5f / 2.625f, 1.5f / 2.625f}},  // the floor never above the ceiling
    RangeCase{2, 4.0, 0, {0.6f, 1.0f}}));            // no cap
// clang-format on

}  // namespace
}  // namespace hf

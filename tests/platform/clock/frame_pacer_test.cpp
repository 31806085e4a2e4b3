/*
 * Checks how FramePacer turns the real seconds between loops into whole fixed steps. One pacer
 * lives through each case, so a row also tests the time the previous Advance left over. The second
 * constructor argument caps the steps one call returns at normal rate, and time beyond the cap is
 * dropped rather than owed.
 */
#include "platform/clock/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace hf {
namespace {

constexpr double kStep = 1.0 / 60.0;

struct PaceCase {
  const char* what;
  std::vector<double> elapsed;  // real seconds between loops
  std::vector<int> steps;       // steps run after each
};

class FramePacerTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, RunsWholeStepsOfRealTime) {
  auto c = GetParam();
  FramePacer pacer(kStep, 4);
  for (size_t i = 0; i < c.elapsed.size(); ++i)
    EXPECT_EQ(pacer.Advance(c.elapsed[i]), c.steps[i]) << c.what << " #" << i;
}

// In the fast case four loops of 0.004 make 0.016, short of 1/60, and the fifth reaches 0.020.
INSTANTIATE_TEST_SUITE_P(
    Loops, FramePacerTest,
    ::testing::Values(PaceCase{"one step a loop", {kStep, kStep, kStep}, {1, 1, 1}},
                      PaceCase{"fast loops gather time", {0.004, 0.004, 0.004, 0.004, 0.004}, {0, 0, 0, 0, 1}},
                      PaceCase{"a slow loop catches up", {2.5 * kStep, 0.5 * kStep}, {2, 1}},
                      PaceCase{"a stall is capped and forgotten", {1.0, kStep}, {4, 1}},
                      PaceCase{"time going backwards counts as none", {-1.0, kStep}, {0, 1}},
                      PaceCase{"three steps of time at once", {3 * kStep, 0.0}, {3, 0}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(FramePacer, AtAHigherRateRunsMoreStepsForTheSameTimeAndCapsAStallAsMuchHigher) {
  FramePacer pacer(kStep, 4);
  pacer.SetRate(4);
  EXPECT_EQ(pacer.Advance(kStep), 4);
  EXPECT_EQ(pacer.Advance(0.1 * kStep), 0);
  // At rate 4 the 0.1 step of real time counts as 0.4; the missing 0.6 passes in 0.15 of a real
  // step.
  EXPECT_NEAR(pacer.UntilNextStep(), 0.15 * kStep, 1e-9);
  EXPECT_EQ(pacer.Advance(1.0), 16);
  pacer.SetRate(0);  // no rate at all falls back to real time
  EXPECT_EQ(pacer.Advance(kStep), 1);
}

TEST(FramePacer, SaysHowLongUntilTheNextStep) {
  FramePacer pacer(kStep, 4);
  pacer.Advance(0.25 * kStep);
  EXPECT_NEAR(pacer.UntilNextStep(), 0.75 * kStep, 1e-9);
}

}  // namespace
}  // namespace hf

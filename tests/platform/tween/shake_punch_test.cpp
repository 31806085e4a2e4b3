/*
 * Checks shake and punch offsets as plain functions of time, with no engine or tween running. A
 * shake curve is built once from its parameters and then sampled, while a punch is evaluated from
 * its parameters at each time. Rules that hold for many settings run over tables of cases, and the
 * single tests start from one typical setup and change a field to pin down its effect. Punch
 * samples are first reduced to signed distances along the punch, and from there to peaks.
 */
#include "platform/tween/shake_punch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace hf {
namespace {

// Sweeps include both ends, so they take 2001 samples. With 10 points in a shake, that leaves
// about 181 samples between neighbouring points.
constexpr int kSamples = 2000;

ShakeParams UiShake() {
  return {.duration = 2,
          .strength = glm::vec3(5),
          .vibrato = 10,
          .randomnessDegrees = 90,
          .fadeOut = true,
          .snapping = false,
          .seed = 42};
}

// The product is a float before it is divided, so no integer division happens: sample 500 of a 2
// second shake is at 2 * 500 / 2000 = 0.5.
float SampleTime(float duration, int i) { return duration * static_cast<float>(i) / kSamples; }

// The shake passes through its random points at these times.
float PointTime(const ShakeParams& p, int point) {
  // The points split the duration into vibrato + 1 equal parts, with rest at both ends. For 2
  // seconds and 10 points, point 1 is at 2 / 11 = 0.18 and point 10 at 20 / 11 = 1.82.
  return p.duration * static_cast<float>(point) / static_cast<float>(p.vibrato + 1);
}

struct ShakeCase {
  const char* name;
  ShakeParams params;
  // GoogleTest finds this by argument lookup and prints the case name in failures instead of the
  // raw bytes of the struct.
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
};

class ShakeShape : public testing::TestWithParam<ShakeCase> {};

TEST_P(ShakeShape, StartsAndEndsAtRest) {
  const ShakeParams& p = GetParam().params;
  const ShakeCurve curve(p);
  EXPECT_EQ(curve.OffsetAt(0), glm::vec3(0));
  EXPECT_EQ(curve.OffsetAt(p.duration), glm::vec3(0));
  // Times outside the duration, on either side, also give rest, so a caller may overshoot the end
  // by part of a frame.
  EXPECT_EQ(curve.OffsetAt(p.duration + 1), glm::vec3(0));
  EXPECT_EQ(curve.OffsetAt(-1), glm::vec3(0));
}

TEST_P(ShakeShape, StaysWithinStrengthOnEveryAxis) {
  const ShakeParams& p = GetParam().params;
  const ShakeCurve curve(p);
  glm::vec3 reach(0);
  for (int i = 0; i <= kSamples; ++i) {
    const glm::vec3 offset = curve.OffsetAt(SampleTime(p.duration, i));
    for (int axis = 0; axis < 3; ++axis) {
      // Both sides are absolute because a strength may be negative, as in the NegativeStrength
      // case.
      ASSERT_LE(std::abs(offset[axis]), std::abs(p.strength[axis])) << "axis " << axis << " sample " << i;
      reach[axis] = std::max(reach[axis], std::abs(offset[axis]));
    }
  }
  // A curve stuck at zero would pass the limit above, so this asks for real movement too: a
  // strength of 5 on each axis has length 8.66, and the reach must exceed 2.17.
  EXPECT_GT(glm::length(reach), 0.25f * glm::length(p.strength)) << "the shake hardly moves";
}

TEST_P(ShakeShape, SameSeedSameShake) {
  const ShakeParams& p = GetParam().params;
  // Two separate curves are compared exactly, so building the second must not depend on random
  // state advanced by the first.
  const ShakeCurve a(p), b(p);
  for (int i = 0; i <= kSamples; ++i) {
    ASSERT_EQ(a.OffsetAt(SampleTime(p.duration, i)), b.OffsetAt(SampleTime(p.duration, i))) << i;
  }
}

// Each row runs through every ShakeShape test. The strength must not be zero, or the strict check
// on reach would compare 0 with 0 and fail. The snapping row uses a whole strength, since an
// offset rounded up from 4.6 to 5 would exceed a strength of 4.6. A vibrato of 0 must still move
// and come back to rest.
const ShakeCase kShakes[] = {
    {"UiDefaults", UiShake()},
    {"NoFade", {2, glm::vec3(5), 10, 90, false, false, 1}},
    {"Snapping", {2, glm::vec3(5), 10, 90, true, true, 2}},
    {"OneStep", {0.5f, glm::vec3(3), 1, 90, false, false, 3}},
    {"StraightLine", {1, glm::vec3(2), 6, 0, true, false, 4}},
    {"AnyDirection", {1, glm::vec3(2), 30, 180, true, false, 5}},
    {"FlatPlane", {1, glm::vec3(4, 2, 0), 12, 90, true, false, 6}},
    {"SingleAxis", {1, glm::vec3(0, 0, 7), 8, 90, false, false, 7}},
    {"NegativeStrength", {1, glm::vec3(-3, 1, 2), 8, 45, false, false, 8}},
    {"ZeroVibrato", {1, glm::vec3(1), 0, 90, false, false, 9}},
};
// GoogleTest allows only letters, digits and underscores in these names and needs them unique,
// which binds the name fields in the table.
INSTANTIATE_TEST_SUITE_P(Cases, ShakeShape, testing::ValuesIn(kShakes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Shake, DifferentSeedsDifferentShakes) {
  ShakeParams other = UiShake();
  other.seed += 1;
  const ShakeCurve a(UiShake()), b(other);
  // The seeds are fixed at 42 and 43, so the outcome does not vary from run to run.
  EXPECT_NE(a.OffsetAt(0.5f), b.OffsetAt(0.5f));
}

TEST(Shake, AxisWithoutStrengthStaysStill) {
  ShakeParams p = UiShake();
  p.strength = glm::vec3(5, 0, 5);
  const ShakeCurve curve(p);
  for (int i = 0; i <= kSamples; ++i) {
    ASSERT_EQ(curve.OffsetAt(SampleTime(p.duration, i)).y, 0.0f) << i;
  }
}

TEST(Shake, ZeroStrengthOrDurationNeverMoves) {
  ShakeParams still = UiShake();
  still.strength = glm::vec3(0);
  ShakeParams instant = UiShake();
  instant.duration = 0;
  EXPECT_EQ(ShakeCurve(still).OffsetAt(1), glm::vec3(0));
  // Start and end coincide here. A NaN from dividing 0 by 0 would fail as well, because NaN
  // compares unequal to everything.
  EXPECT_EQ(ShakeCurve(instant).OffsetAt(0), glm::vec3(0));
}

// Projection onto the first point's direction changes slope once at each point.
TEST(Shake, VibratoCountsDirectionChanges) {
  for (int vibrato : {1, 2, 5, 10}) {
    ShakeParams p = UiShake();
    p.vibrato = vibrato;
    // Without randomness each step reverses along the same line, so the projection below holds the
    // whole movement.
    p.randomnessDegrees = 0;
    const ShakeCurve curve(p);
    // Taking the line from the first point makes the first swing positive. The offset there must
    // not be zero, or it could not be normalized.
    const glm::vec3 line = glm::normalize(curve.OffsetAt(PointTime(p, 1)));
    int changes = 0;
    float previousSlope = 0;
    float previous = 0;
    for (int i = 1; i <= kSamples; ++i) {
      const float along = glm::dot(curve.OffsetAt(SampleTime(p.duration, i)), line);
      const float slope = along - previous;
      // The product is negative only for strictly opposite slopes, so the first sample, whose
      // previous slope is 0, never counts.
      if (slope * previousSlope < 0) ++changes;
      // Flat samples keep the last real slope, so a turn across a plateau still counts once:
      // slopes 0.2, 0, -0.1 compare 0.2 with -0.1 at the last step.
      if (slope != 0) previousSlope = slope;
      previous = along;
    }
    EXPECT_EQ(changes, vibrato) << "vibrato " << vibrato;
  }
}

TEST(Shake, NoRandomnessShakesAlongOneLine) {
  ShakeParams p = UiShake();
  p.randomnessDegrees = 0;
  const ShakeCurve curve(p);
  const glm::vec3 line = glm::normalize(curve.OffsetAt(PointTime(p, 1)));
  for (int i = 0; i <= kSamples; ++i) {
    const glm::vec3 offset = curve.OffsetAt(SampleTime(p.duration, i));
    // The line has unit length, so the length of the cross product is the distance from it, on
    // either side of the start.
    ASSERT_LT(glm::length(glm::cross(offset, line)), 1e-4f) << i;
  }
}

// With equal strength on every axis the points show the directions themselves.
TEST(Shake, EachStepTurnsAtMostTheRandomness) {
  for (float randomness : {10.0f, 45.0f, 90.0f}) {
    ShakeParams p = UiShake();
    // Forty points give 39 turns, enough for the largest to come near the limit checked below.
    p.vibrato = 40;
    p.randomnessDegrees = randomness;
    const ShakeCurve curve(p);
    float largestTurn = 0;
    for (int point = 1; point < p.vibrato; ++point) {
      // Without randomness the next point lies exactly opposite, so a turn is measured from the
      // reversed direction. Fade-out may stay on, because normalizing removes the size.
      const glm::vec3 reversed = -glm::normalize(curve.OffsetAt(PointTime(p, point)));
      const glm::vec3 next = glm::normalize(curve.OffsetAt(PointTime(p, point + 1)));
      // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
      // NaN, hence the clamp.
      largestTurn = std::max(largestTurn, glm::degrees(std::acos(std::clamp(glm::dot(reversed, next), -1.0f, 1.0f))));
    }
    EXPECT_LE(largestTurn, randomness + 0.5f);
    EXPECT_GT(largestTurn, randomness * 0.5f) << "the turns never come near the limit";
  }
}

TEST(Shake, FadeOutShrinksEveryPoint) {
  ShakeParams p = UiShake();
  const ShakeCurve curve(p);
  // Starts above any possible size, 8.66 + 1 for this strength, so the first point always has
  // something to shrink from.
  float previous = glm::length(p.strength) + 1;
  for (int point = 1; point <= p.vibrato; ++point) {
    const float size = glm::length(curve.OffsetAt(PointTime(p, point)));
    EXPECT_LT(size, previous) << "point " << point;
    previous = size;
  }
}

TEST(Shake, WithoutFadeEveryPointIsFullStrength) {
  ShakeParams p = UiShake();
  p.fadeOut = false;
  const ShakeCurve curve(p);
  for (int point = 1; point <= p.vibrato; ++point) {
    // The size is 5 and not 8.66: a unit direction is scaled by the strength on each axis, so
    // equal strengths keep its length.
    EXPECT_NEAR(glm::length(curve.OffsetAt(PointTime(p, point))), 5.0f, 1e-3f) << "point " << point;
  }
}

TEST(Shake, SnappingGivesWholeUnits) {
  ShakeParams p = UiShake();
  p.snapping = true;
  const ShakeCurve curve(p);
  for (int i = 0; i <= kSamples; ++i) {
    const glm::vec3 offset = curve.OffsetAt(SampleTime(p.duration, i));
    // A vector equals its own rounding only when each component is whole.
    ASSERT_EQ(offset, glm::round(offset)) << i;
  }
}

PunchParams SidewaysPunch() {
  return {.punch = glm::vec3(10, 0, 0), .duration = 0.8f, .vibrato = 10, .elasticity = 1, .snapping = false};
}

std::vector<float> PunchAlong(const PunchParams& p) {
  // The punch must not be zero. Positive values point towards it whatever its sign: for a punch of
  // (0, 0, -6), an offset of z = -6 becomes +6.
  const glm::vec3 line = glm::normalize(p.punch);
  std::vector<float> values;
  for (int i = 0; i <= kSamples; ++i) {
    values.push_back(glm::dot(PunchOffsetAt(p, SampleTime(p.duration, i)), line));
  }
  return values;
}

std::vector<float> PeaksOf(const std::vector<float>& values) {
  std::vector<float> peaks;
  for (std::size_t i = 1; i + 1 < values.size(); ++i) {
    // Strictly greater on the left but not on the right counts a flat top once: in 3, 5, 5, 4 only
    // the first 5 is a peak. Crests at or below zero are left out.
    if (values[i] > values[i - 1] && values[i] >= values[i + 1] && values[i] > 0) peaks.push_back(values[i]);
  }
  return peaks;
}

struct PunchCase {
  const char* name;
  PunchParams params;
  friend void PrintTo(const PunchCase& c, std::ostream* os) { *os << c.name; }
};

class PunchShape : public testing::TestWithParam<PunchCase> {};

TEST_P(PunchShape, StartsAndEndsAtRest) {
  const PunchParams& p = GetParam().params;
  EXPECT_EQ(PunchOffsetAt(p, 0), glm::vec3(0));
  EXPECT_EQ(PunchOffsetAt(p, p.duration), glm::vec3(0));
  EXPECT_EQ(PunchOffsetAt(p, p.duration * 2), glm::vec3(0));
  EXPECT_EQ(PunchOffsetAt(p, -0.1f), glm::vec3(0));
}

TEST_P(PunchShape, FirstPeakReachesThePunch) {
  const PunchParams& p = GetParam().params;
  const std::vector<float> peaks = PeaksOf(PunchAlong(p));
  // Stops the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(peaks.empty());
  EXPECT_NEAR(peaks.front(), glm::length(p.punch), 0.01f * glm::length(p.punch));
  for (float peak : peaks) EXPECT_LE(peak, glm::length(p.punch) * 1.0001f);
}

TEST_P(PunchShape, MovesOnlyAlongThePunch) {
  const PunchParams& p = GetParam().params;
  const glm::vec3 line = glm::normalize(p.punch);
  for (int i = 0; i <= kSamples; ++i) {
    const glm::vec3 offset = PunchOffsetAt(p, SampleTime(p.duration, i));
    // The tolerance grows with the punch because float rounding error does too.
    ASSERT_LT(glm::length(glm::cross(offset, line)), 1e-4f * glm::length(p.punch)) << i;
  }
}

// Punches must not be zero, as the tests normalize them. Snapping stays off because rounding each
// axis can leave the line: 0.3 of (1, 2, 3) is (0.3, 0.6, 0.9), which rounds to (0, 1, 1).
const PunchCase kPunches[] = {
    {"Sideways", SidewaysPunch()},
    {"LogoScale", {glm::vec3(20), 0.2f, 1, 1, false}},
    {"Stiff", {glm::vec3(0, 4, 0), 1, 5, 0, false}},
    {"HalfElastic", {glm::vec3(1, 2, 3), 0.5f, 3, 0.5f, false}},
    {"ZeroVibrato", {glm::vec3(0, 0, -6), 1, 0, 1, false}},
};
INSTANTIATE_TEST_SUITE_P(Cases, PunchShape, testing::ValuesIn(kPunches),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Punch, VibratoCountsOscillations) {
  for (int vibrato : {1, 3, 10}) {
    PunchParams p = SidewaysPunch();
    p.vibrato = vibrato;
    // Each oscillation swings once towards the punch, so it adds one positive peak.
    EXPECT_EQ(PeaksOf(PunchAlong(p)).size(), static_cast<std::size_t>(vibrato)) << "vibrato " << vibrato;
  }
}

TEST(Punch, SwingsDieDown) {
  const std::vector<float> peaks = PeaksOf(PunchAlong(SidewaysPunch()));
  for (std::size_t i = 1; i < peaks.size(); ++i) EXPECT_LT(peaks[i], peaks[i - 1]) << "peak " << i;
}

TEST(Punch, ElasticityScalesTheSwingBack) {
  PunchParams full = SidewaysPunch();
  PunchParams half = full;
  half.elasticity = 0.5f;
  PunchParams none = full;
  none.elasticity = 0;
  const std::vector<float> f = PunchAlong(full), h = PunchAlong(half), n = PunchAlong(none);
  float deepest = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    deepest = std::min(deepest, f[i]);
    // Elasticity affects only the part behind the start. Where the full punch is at -6, half
    // elasticity gives -3 and none gives 0, while positive values match in all three.
    if (f[i] >= 0) {
      EXPECT_FLOAT_EQ(h[i], f[i]) << i;
      EXPECT_FLOAT_EQ(n[i], f[i]) << i;
    } else {
      EXPECT_NEAR(h[i], f[i] / 2, 1e-5f) << i;
      EXPECT_EQ(n[i], 0.0f) << i;
    }
  }
  // Makes sure the negative branch above really ran.
  EXPECT_LT(deepest, -5.0f) << "a fully elastic punch swings well past the start";
}

TEST(Punch, ElasticityIsClamped) {
  PunchParams wild = SidewaysPunch();
  wild.elasticity = 3;
  PunchParams negative = SidewaysPunch();
  negative.elasticity = -1;
  PunchParams none = SidewaysPunch();
  none.elasticity = 0;
  // Ten oscillations in 0.8 seconds take 0.08 each if evenly spread, which puts 0.05, 0.07 and 0.3
  // in the swing back, where elasticity shows.
  for (float t : {0.05f, 0.07f, 0.11f, 0.3f}) {
    EXPECT_EQ(PunchOffsetAt(wild, t), PunchOffsetAt(SidewaysPunch(), t)) << t;
    EXPECT_EQ(PunchOffsetAt(negative, t), PunchOffsetAt(none, t)) << t;
  }
}

TEST(Punch, SnappingGivesWholeUnits) {
  PunchParams p = SidewaysPunch();
  p.punch = glm::vec3(7.5f, 3.3f, 0);
  p.snapping = true;
  for (int i = 0; i <= kSamples; ++i) {
    const glm::vec3 offset = PunchOffsetAt(p, SampleTime(p.duration, i));
    ASSERT_EQ(offset, glm::round(offset)) << i;
  }
}

}  // namespace
}  // namespace hf

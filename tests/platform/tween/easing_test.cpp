/*
 * Checks the easing curves and their names. Most tests walk through all kinds by index and ask for
 * properties shared by whole groups: exact ends, clamped progress, a steady rise, mirror symmetry.
 * A table of known values then pins down the individual formulas, which the shared properties
 * alone would not. The groups are told apart by the curves' names, so the name tests at the end
 * support the others too.
 */
#include "platform/tween/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace hf {
namespace {

std::string NameOf(Ease e) { return std::string(EaseName(e)); }

Ease EaseAt(int index) { return static_cast<Ease>(index); }

// Goes by the name, so a new family that leaves the range from 0 to 1 has to be added here, or the
// range test will fail for it.
bool Overshoots(Ease e) {
  const std::string name = NameOf(e);
  return name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
}

bool Bounces(Ease e) { return NameOf(e).find("Bounce") != std::string::npos; }

TEST(Easing, EveryKindEndsExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = EaseAt(i);
    // Compared exactly, because some formulas miss their ends: 2^(10(t-1)), which gives InExpo's
    // 0.03125 at one half, yields about 0.001 at 0 and not 0.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << NameOf(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << NameOf(e);
  }
}

TEST(Easing, ProgressOutsideTheCycleIsClamped) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = EaseAt(i);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << NameOf(e);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << NameOf(e);
    // NaN fails every comparison, so its result depends on how the clamp is written. It has to
    // come out as 0, the start of the curve.
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f) << NameOf(e);
  }
}

TEST(Easing, CurvesWithoutOvershootRiseAndStayInRange) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = EaseAt(i);
    if (Overshoots(e)) continue;
    float previous = 0;
    for (int step = 1; step < 1000; ++step) {
      const float value = Evaluate(e, static_cast<float>(step) / 1000);
      EXPECT_GE(value, 0.0f) << NameOf(e) << " at step " << step;
      EXPECT_LE(value, 1.0f) << NameOf(e) << " at step " << step;
      // Bounce curves fall back between their bounces, so they are held to the range but not to a
      // steady rise.
      if (!Bounces(e)) {
        EXPECT_GE(value, previous) << NameOf(e) << " at step " << step;
      }
      previous = value;
    }
  }
}

TEST(Easing, BackAndElasticOvershoot) {
  const auto extremes = [](Ease e) {
    // Starting from 0 and 1 means that a curve which stays in range reports exactly those two.
    float low = 0, high = 1;
    for (int step = 1; step < 1000; ++step) {
      const float value = Evaluate(e, static_cast<float>(step) / 1000);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    return std::pair{low, high};
  };
  // The scan is needed because the extreme is not at the middle: InBack is about -0.0877 at one
  // half, which would not pass this limit.
  EXPECT_LT(extremes(Ease::InBack).first, -0.09f);
  EXPECT_GT(extremes(Ease::OutBack).second, 1.09f);
  EXPECT_LT(extremes(Ease::InElastic).first, -0.03f);
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.03f);
  const auto inOutBack = extremes(Ease::InOutBack);
  EXPECT_LT(inOutBack.first, -0.09f);
  EXPECT_GT(inOutBack.second, 1.09f);
}

// One point on a curve: progress t and the value expected there.
struct Reference {
  Ease ease;
  float t;
  float value;
};

// Values of Penner's equations, worked out by hand.
TEST(Easing, MatchesReferenceValues) {
  // InOut kinds are sampled at a quarter, inside their first half: InOutQuad gives 2 * 0.25 * 0.25
  // = 0.125, and at three quarters the mirrored 0.875. InOutBack is not simply InBack at half
  // size, which would give -0.0438 here and not -0.0997. OutBounce has a second point at 0.9 to
  // reach a later bounce.
  const Reference references[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Reference& r : references) {
    // The tolerance leaves room for float rounding, as the expected values are themselves rounded
    // to about seven digits.
    EXPECT_NEAR(Evaluate(r.ease, r.t), r.value, 2e-6f) << NameOf(r.ease) << " at " << r.t;
  }
}

// Each family's Out is its In mirrored, and its InOut is point-symmetric about the middle.
TEST(Easing, FamiliesAreMirrorImages) {
  // Relies on the enumerators standing in threes, In, Out and InOut, from InSine to the end.
  // Linear comes before them and has no family.
  for (int in = static_cast<int>(Ease::InSine); in < kEaseCount; in += 3) {
    const Ease inEase = EaseAt(in), outEase = EaseAt(in + 1), inOutEase = EaseAt(in + 2);
    // Guards that order: "InSine" without its first two letters is "Sine", so the next name must
    // be "OutSine". A misplaced enumerator stops the test here and does not compare unrelated
    // curves.
    ASSERT_EQ(NameOf(outEase), "Out" + NameOf(inEase).substr(2));
    for (int step = 1; step < 100; ++step) {
      const float t = static_cast<float>(step) / 100;
      EXPECT_NEAR(Evaluate(outEase, t), 1 - Evaluate(inEase, 1 - t), 2e-6f) << NameOf(outEase) << " at " << t;
      EXPECT_NEAR(Evaluate(inOutEase, t), 1 - Evaluate(inOutEase, 1 - t), 2e-6f) << NameOf(inOutEase) << " at " << t;
    }
    // Point symmetry puts the middle at one half, since f(0.5) = 1 - f(0.5).
    EXPECT_NEAR(Evaluate(inOutEase, 0.5f), 0.5f, 2e-6f) << NameOf(inOutEase);
  }
}

TEST(EaseNames, RoundTripForEveryKind) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = EaseAt(i);
    // Stops at a kind without a name, before the lookup is tried with an empty string.
    ASSERT_FALSE(EaseName(e).empty()) << i;
    EXPECT_EQ(EaseFromName(EaseName(e)), e) << NameOf(e);
  }
}

TEST(EaseNames, AreTheEnumeratorNames) {
  // Spelled out, because the round trip above would also pass with wrong names, as long as they
  // were distinct.
  EXPECT_EQ(EaseName(Ease::Linear), "Linear");
  EXPECT_EQ(EaseName(Ease::InOutQuad), "InOutQuad");
  EXPECT_EQ(EaseName(Ease::OutBounce), "OutBounce");
  EXPECT_EQ(EaseName(kDefaultEase), "OutQuad");
  EXPECT_EQ(EaseFromName("OutQuad"), Ease::OutQuad);
}

TEST(EaseNames, OnlyExactNamesAreKnown) {
  for (const char* name :
       {"", "outquad", "OUTQUAD", "OutQuad ", " OutQuad", "Out Quad", "Quad", "InOut", "EaseOutQuad"}) {
    // Unknown names give an empty result and not a default curve. Case, spaces, a bare family and
    // a prefix all count as unknown.
    EXPECT_FALSE(EaseFromName(name)) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace hf

// One banner slot: its size and anchor on the network, its requests, and the
// life of its view.
#include "ads_fixture.h"

namespace hf::test {
namespace {

using Positions = Banner_Admob::BannerPositions;
using Sizes = Banner_Admob::BannerSizes;

// Checks one Banner_Admob slot through its public calls and fields. Two parameterised suites set a
// position or a size on a fresh slot and compare the network value it converts to, while plain
// tests cover the request extras and building a slot from settings. The remaining tests share a
// fixture-owned slot: they show, load, hide, replace or destroy its view, then read the result
// from the test view's state and the number of banner loads.
struct PositionCase {
  Positions position;
  int networkCode;
};

class BannerPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(BannerPositionTest, MapsOntoTheNetworksPositionCode) {
  Banner_Admob slot;
  slot.Banner_Position = GetParam().position;
  // The expected codes are literal numbers, so a conversion that returns a neighbouring code
  // fails: TopRight must give 3 and TopLeft 2.
  EXPECT_EQ(static_cast<int>(slot.GetBannerPosition()), GetParam().networkCode);
}

INSTANTIATE_TEST_SUITE_P(Positions, BannerPositionTest,
                         ::testing::Values(PositionCase{Positions::TopCentre, 0}, PositionCase{Positions::TopRight, 3},
                                           PositionCase{Positions::TopLeft, 2},
                                           PositionCase{Positions::BottomCentre, 1},
                                           PositionCase{Positions::BottomRight, 5},
                                           PositionCase{Positions::BottomLeft, 4},
                                           PositionCase{Positions::ScreenCentre, 6}));

struct SizeCase {
  Sizes size;
  AdSize expected;
};

class BannerSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BannerSizeTest, RequestsTheNetworksSize) {
  Banner_Admob slot;
  slot.BannerSize = GetParam().size;
  EXPECT_EQ(slot.GetBannerAdSize(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BannerSizeTest,
                         ::testing::Values(SizeCase{Sizes::Standard_320x50, AdSize::Custom(320, 50)},
                                           SizeCase{Sizes::Large_320x100, AdSize::Custom(320, 100)},
                                           SizeCase{Sizes::MediumRectangle_300x250, AdSize::Custom(300, 250)},
                                           SizeCase{Sizes::Adaptive_AutoWidthHeight, AdSize::AnchoredAdaptive(-1)}));

// Both requests come from the same slot, which proves that the flag is read each time a request is
// built. The extras go from empty to "npa=1,rdp=1" as soon as the flag turns false.
TEST(BannerRequestTest, CarriesTheConsentExtrasOnlyWithoutConsent) {
  Banner_Admob slot;
  EXPECT_TRUE(slot.IsPrivacyPolicyAcceptedBanner) << "a new slot counts as accepted until told otherwise";
  EXPECT_EQ(slot.CreateBannerAdRequest().ExtrasText(), "");
  slot.IsPrivacyPolicyAcceptedBanner = false;
  EXPECT_EQ(slot.CreateBannerAdRequest().ExtrasText(), "npa=1,rdp=1");
}

class BannerSlotTest : public AdsFixture {
 protected:
  // The static cast relies on the fixture's views being TestBannerView. An empty slot reads as
  // None, the same value a destroyed view reports, so tests that care about the difference also
  // check BannerAdView itself.
  BannerState State() {
    return slot.BannerAdView ? std::static_pointer_cast<TestBannerView>(slot.BannerAdView)->State() : BannerState::None;
  }
  Banner_Admob slot;
};

TEST_F(BannerSlotTest, ShowingWithoutAViewCreatesLoadsAndShowsIt) {
  slot.ShowBanner();
  EXPECT_EQ(State(), BannerState::Shown);
  EXPECT_EQ(Loads(AdFormat::Banner), 1);
}

TEST_F(BannerSlotTest, LoadingAgainKeepsTheViewSendsANewRequestAndHidesIt) {
  slot.LoadBannerAd();
  // Kept to compare identity later: the second load must reuse this very view. The load count
  // still goes from 1 to 2, and the shown banner returns to Hidden until it is shown again.
  auto first = slot.BannerAdView;
  slot.ShowBanner();
  slot.IsPrivacyPolicyAcceptedBanner = false;
  slot.LoadBannerAd();
  EXPECT_EQ(slot.BannerAdView, first);
  EXPECT_EQ(State(), BannerState::Hidden);
  EXPECT_EQ(Loads(AdFormat::Banner), 2);
  EXPECT_EQ(network().LastExtras(AdFormat::Banner), "npa=1,rdp=1");
}

TEST_F(BannerSlotTest, CreatingAViewReplacesTheOldOne) {
  slot.ShowBanner();
  // Holding a second reference keeps the replaced view alive, so its state can still be read after
  // the slot has let go of it.
  auto old = std::static_pointer_cast<TestBannerView>(slot.BannerAdView);
  slot.CreateBannerAdView();
  EXPECT_NE(slot.BannerAdView, old);
  EXPECT_EQ(old->State(), BannerState::None);
  EXPECT_EQ(State(), BannerState::Hidden);
}

// Unlike ShowBanner, these two calls must not create a view when there is none, hence the check
// that no load was counted.
TEST_F(BannerSlotTest, HideAndDestroyWithoutAViewDoNothing) {
  slot.HideBanner();
  slot.DestroyBanner();
  EXPECT_FALSE(slot.BannerAdView);
  EXPECT_EQ(Loads(AdFormat::Banner), 0);
}

TEST_F(BannerSlotTest, AfterDestroyTheNextShowMakesAFreshView) {
  slot.ShowBanner();
  slot.DestroyBanner();
  EXPECT_FALSE(slot.BannerAdView);
  slot.ShowBanner();
  EXPECT_EQ(State(), BannerState::Shown);
  // One load belongs to the destroyed view and one to its replacement.
  EXPECT_EQ(Loads(AdFormat::Banner), 2);
}

TEST(BannerConfigTest, ASlotFromTheDeploymentSettingsTakesIdPositionAndSize) {
  // The strings are the unit id, then the position and size spelled like their enumerators.
  // Consent is not among them, so the slot keeps its default of accepted.
  auto slot = Banner_Admob::FromConfig({"unit", "ScreenCentre", "Adaptive_AutoWidthHeight"});
  EXPECT_EQ(slot->BannerAdId_Admob, "unit");
  EXPECT_EQ(slot->Banner_Position, Positions::ScreenCentre);
  EXPECT_EQ(slot->BannerSize, Sizes::Adaptive_AutoWidthHeight);
  EXPECT_TRUE(slot->IsPrivacyPolicyAcceptedBanner);
}

}  // namespace
}  // namespace hf::test

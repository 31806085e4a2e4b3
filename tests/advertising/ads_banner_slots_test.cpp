// Banners by index: each request needs ads on and an existing slot; hide never
// creates a view.
#include "ads_fixture.h"

namespace hf::test {
namespace {

class BannerIndexTest : public AdsFixture, public ::testing::WithParamInterface<int> {};

// Show, hide and destroy run on an index no slot has; the two start-up loads and both hidden views
// must come out unchanged.
TEST_P(BannerIndexTest, AnIndexOutsideTheSlotsDoesNothing) {
  auto& m = StartManager();
  Frames(30);
  m.ShowBanner_Admob(GetParam());
  m.HideBanner_Admob(GetParam());
  m.DestroyBanner_Admob(GetParam());
  Frames(30);
  EXPECT_EQ(Loads(AdFormat::Banner), 2);
  EXPECT_EQ(SlotState(0), BannerState::Hidden);
  EXPECT_EQ(SlotState(1), BannerState::Hidden);
}

// With two slots configured, 2 is the first index past the end and -1 is below the start.
INSTANTIATE_TEST_SUITE_P(Indices, BannerIndexTest, ::testing::Values(2, 3, 1000, -1));

using AdsBannerSlotsTest = AdsFixture;

TEST_F(AdsBannerSlotsTest, SimpleAndBigBannersAreSlotsZeroAndOne) {
  auto& m = StartManager();
  m.ShowSimpleBannerOnTop();
  EXPECT_EQ(SlotState(0), BannerState::Shown);
  // Showing slot 0 must not bring up its neighbour.
  EXPECT_EQ(SlotState(1), BannerState::Hidden);
  m.ShowBigBanner();
  EXPECT_EQ(SlotState(1), BannerState::Shown);
  m.HideSimpleBannerOnTop();
  EXPECT_EQ(SlotState(0), BannerState::Hidden);
  m.HideBigBanner();
  EXPECT_EQ(SlotState(1), BannerState::Hidden);
}

TEST_F(AdsBannerSlotsTest, HidingASlotWithoutAViewCreatesNothingAndShowingOneLoadsIt) {
  auto& m = StartManager();
  // Start-up has already given the slot a view, so it is destroyed first to reach the state with
  // none.
  m.DestroyBanner_Admob(1);
  EXPECT_EQ(SlotState(1), BannerState::None);
  m.HideBanner_Admob(1);
  EXPECT_EQ(SlotState(1), BannerState::None);
  int loadsBefore = Loads(AdFormat::Banner);
  m.ShowBanner_Admob(1);
  EXPECT_EQ(SlotState(1), BannerState::Shown);
  EXPECT_EQ(Loads(AdFormat::Banner), loadsBefore + 1);
}

TEST_F(AdsBannerSlotsTest, AShownBannerStaysAcrossSceneLoads) {
  auto& m = StartManager();
  m.ShowBigBanner();
  // Clears the scene as a scene load would; the frame after it lets pending destruction finish
  // before the banner is checked.
  world().DestroySceneObjects();
  Frames(1);
  EXPECT_EQ(SlotState(1), BannerState::Shown);
}

TEST_F(AdsBannerSlotsTest, WithNoSlotsConfiguredEveryBannerRequestDoesNothing) {
  // The slot list is emptied before Boot so that the engine and its manager start from the changed
  // settings.
  config_.ads.banners.clear();
  Boot();
  auto& m = StartManager();
  EXPECT_TRUE(m.bannerAd_Admob.empty());
  m.ShowSimpleBannerOnTop();
  m.HideBigBanner();
  m.DestroyBanner_Admob(0);
  EXPECT_EQ(Loads(AdFormat::Banner), 0);
}

}  // namespace
}  // namespace hf::test

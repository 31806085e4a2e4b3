// The ads-removed flag: banners and interstitials act only while "IsAdRemoved"
// is exactly "No"; rewarded formats ignore it.
#include "ads_fixture.h"

namespace hf::test {
namespace {

using AdsRemovedTest = AdsFixture;

// The flag is stored before start-up, so neither format is requested at all. The caller is checked
// before another frame runs, as there is no notice to wait out.
TEST_F(AdsRemovedTest, WithYesStoredTheCallerIsReleasedAtOnceAndNoBannerIsMade) {
  store().SetString("IsAdRemoved", "Yes");
  auto& m = StartManager();
  Frames(30);
  m.ShowInterstitial();
  EXPECT_TRUE(m.MoveOnAfterAd());
  EXPECT_FALSE(NoticeShown());
  m.ShowSimpleBannerOnTop();
  m.ShowBigBanner();
  m.ShowBanner_Admob(0);
  // Outlasts the one-second notice, so an ad that was merely delayed would be on screen by now.
  Seconds(2);
  EXPECT_FALSE(presenter().Showing());
  EXPECT_EQ(Loads(AdFormat::Interstitial), 0);
  EXPECT_EQ(Loads(AdFormat::Banner), 0);
  // The slots themselves still exist; only their views are missing.
  for (auto& slot : m.bannerAd_Admob) EXPECT_FALSE(slot->BannerAdView);
}

TEST_F(AdsRemovedTest, WithYesStoredRewardedFormatsStillLoadAndShow) {
  store().SetString("IsAdRemoved", "Yes");
  auto& m = StartManager();
  Frames(30);
  ASSERT_TRUE(m.rewardedAd_Admob);
  ASSERT_TRUE(m.rewardedInterstitialAd_Admob);
  m.ShowRewardedVideoAd();
  EXPECT_EQ(presenter().Showing(), AdFormat::Rewarded);
  presenter().Close();
  Frames(1);
  m.ShowRewardedInterstitialAd();
  EXPECT_EQ(presenter().Showing(), AdFormat::RewardedInterstitial);
}

TEST_F(AdsRemovedTest, AMissingKeyCountsAsRemovedForBannersAndInterstitials) {
  auto& m = StartManager();
  Frames(30);
  // Deleted after start-up, because start-up writes "No" when the key is missing. The banner views
  // already exist by then.
  store().DeleteAll();
  m.ShowInterstitial();
  EXPECT_TRUE(m.MoveOnAfterAd());
  m.DestroyBanner_Admob(0);
  EXPECT_TRUE(m.bannerAd_Admob[0]->BannerAdView) << "destroy is ignored too";
  m.ShowRewardedVideoAd();
  EXPECT_EQ(presenter().Showing(), AdFormat::Rewarded);
}

TEST_F(AdsRemovedTest, RemovingAdsDuringARunLeavesAShownBannerAndStopsInterstitialRetries) {
  ForceAnswer(AdFormat::Interstitial, LoadAnswer::NoFill);
  auto& m = StartManager();
  m.ShowSimpleBannerOnTop();
  Frames(30);
  // Proves that a retry is waiting, without which the count of 1 below would say nothing.
  ASSERT_TRUE(m.IsInvoking("LoadInterstitialAd_Admob"));
  int saves = store().SaveCount();
  m.RemoveAds(true);
  EXPECT_EQ(store().GetString("IsAdRemoved"), "Yes");
  EXPECT_EQ(store().SaveCount(), saves) << "the flag waits for the next save";
  m.HideSimpleBannerOnTop();
  EXPECT_EQ(SlotState(0), BannerState::Shown) << "it cannot be hidden any more";
  // The retry was due 2 s after the failure, so it fires within these ten seconds and must find
  // the flag set.
  Seconds(10);
  EXPECT_EQ(Loads(AdFormat::Interstitial), 1) << "the pending retry does nothing";
  m.RemoveAds(false);
  EXPECT_EQ(store().GetString("IsAdRemoved"), "No");
}

}  // namespace
}  // namespace hf::test

// The interstitial hand-off: a one-second notice in real time, the ad if one
// can be shown, and IsMoveOn false from inside ShowInterstitial until the ad is
// over or skipped.
#include "ads_fixture.h"

namespace hf::test {
namespace {

class AdsInterstitialTest : public AdsFixture {
 protected:
  // The manager with its start-up loads answered.
  AdsManager& Ready() {
    // StartManager stops once the requests are out; half a second more brings the answers, so a
    // filled format holds its ad.
    auto& m = StartManager();
    Frames(30);
    return m;
  }
};

class NothingHeldTest : public AdsInterstitialTest, public ::testing::WithParamInterface<float> {};

// Runs at time scale 1 and 0. With game time stopped, a release at the 60th frame can only come
// from a real-time wait.
TEST_P(NothingHeldTest, ReleasesTheCallerAfterOneRealSecondThenReloads) {
  // Forced before start-up, so the very first load fails and no ad is held.
  ForceAnswer(AdFormat::Interstitial, LoadAnswer::NoFill);
  auto& m = Ready();
  ASSERT_FALSE(m.interstitialAd_Admob);
  engine().clock().SetTimeScale(GetParam());
  int loadsBefore = Loads(AdFormat::Interstitial);
  m.ShowInterstitial();
  EXPECT_FALSE(m.MoveOnAfterAd());
  EXPECT_TRUE(NoticeShown());
  // At 60 frames a second, 59 frames end just short of the notice's second and one more completes
  // it.
  Frames(59);
  EXPECT_FALSE(m.MoveOnAfterAd());
  EXPECT_TRUE(NoticeShown());
  Frames(1);
  EXPECT_TRUE(m.MoveOnAfterAd());
  EXPECT_FALSE(NoticeShown());
  // The failed load's own retry is due 2 game seconds after its answer, so the extra request here
  // comes from the release.
  EXPECT_EQ(Loads(AdFormat::Interstitial), loadsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, NothingHeldTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& p) { return p.param == 0 ? std::string("Paused") : std::string("Running"); });

TEST_F(AdsInterstitialTest, IsMoveOnTurnsFalseInsideTheCall) {
  auto& m = Ready();
  // Sets IsMoveOn to true first, so that the false below must come from ShowInterstitial; no frame
  // runs in between.
  m.AfterAd();
  ASSERT_TRUE(m.IsMoveOn);
  m.ShowInterstitial();
  EXPECT_FALSE(m.IsMoveOn);
}

TEST_F(AdsInterstitialTest, AHeldAdShowsAfterTheNoticeAndTheCallerWaitsUntilItIsClosed) {
  auto& m = Ready();
  ASSERT_TRUE(m.interstitialAd_Admob);
  m.ShowInterstitial();
  Frames(59);
  EXPECT_FALSE(presenter().Showing());
  Frames(1);
  EXPECT_EQ(presenter().Showing(), AdFormat::Interstitial);
  Seconds(30);
  EXPECT_FALSE(m.MoveOnAfterAd());
  EXPECT_TRUE(NoticeShown()) << "the notice stays up behind the ad";
  int loadsBefore = Loads(AdFormat::Interstitial);
  presenter().Close();
  EXPECT_FALSE(m.MoveOnAfterAd()) << "the closed event arrives with the next frame's events";
  Frames(1);
  EXPECT_TRUE(m.MoveOnAfterAd());
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(Loads(AdFormat::Interstitial), loadsBefore + 1);
  Frames(30);
  EXPECT_TRUE(m.interstitialAd_Admob && m.interstitialAd_Admob->CanShowAd()) << "a fresh ad is held again";
}

TEST_F(AdsInterstitialTest, AShowThatFailsReleasesTheCallerAndReloads) {
  auto& m = Ready();
  m.ShowInterstitial();
  // Passes the notice, so the ad is on screen when it is made to fail.
  Seconds(1);
  int loadsBefore = Loads(AdFormat::Interstitial);
  presenter().Fail(AdError{0, "gone"});
  Frames(1);
  EXPECT_TRUE(m.MoveOnAfterAd());
  EXPECT_EQ(Loads(AdFormat::Interstitial), loadsBefore + 1);
}

TEST_F(AdsInterstitialTest, AnAdOnScreenDuringASceneLoadStillReleasesTheCaller) {
  auto& m = Ready();
  m.ShowInterstitial();
  Seconds(1);
  // The manager outlives this clearing, so it is still there to receive the ad's closed event.
  world().DestroySceneObjects();
  ASSERT_EQ(AdsManager::Instance(), &m);
  ASSERT_TRUE(presenter().Showing());
  presenter().Close();
  Frames(1);
  EXPECT_TRUE(m.MoveOnAfterAd());
}

TEST_F(AdsInterstitialTest, AnAdHeldForAnHourHasExpiredAndIsReloadedInstead) {
  auto& m = Ready();
  Seconds(3600);
  m.ShowInterstitial();
  Seconds(1);
  EXPECT_FALSE(presenter().Showing());
  EXPECT_TRUE(m.MoveOnAfterAd());
  // One load from start-up and one in place of the expired ad.
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
}

}  // namespace
}  // namespace hf::test

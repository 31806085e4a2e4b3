/*
 * Follows rewarded ads from a menu press or an arrival from a level through to the cash they pay,
 * along with the ways in which no ad comes. The managers request the ads, the menu starts one and
 * records in RewardedAdFor what it is for, and the reward then raises the game manager's currency.
 * Ads need frames to load before the press, one more to appear and five seconds to pay. A new game
 * holds 100 coins, so one reward of 500 gives 600.
 */
#include <string>

#include "menu_fixture.h"

namespace hf::test {
namespace {

// Rewarded formats are filled (the test network's default); a rewarded ad pays after 5 real seconds.
class RewardsTest : public MenuFixture {
 protected:
  MainMenu& OpenMenuWithAdsLoaded() {
    auto& m = OpenMenu();
    // Sixty frames are one second, twice what a load needs.
    Frames(60);  // the loads answer after half a second
    return m;
  }
  // Five seconds at sixty frames each, plus one frame to get past the moment of payment: 301 in
  // all.
  void WatchToTheReward() { Frames(5 * 60 + 1); }
};

TEST_F(RewardsTest, NoOnTheFreeCoinsPopUpClosesItWithoutAnAd) {
  auto& m = OpenMenuWithAdsLoaded();
  Press("OnFreeCoinsBtnClick");
  EXPECT_TRUE(Shown(m.FreeCoinsPanel));
  Press("OnFreeCoinsYesNoBtnClick", {"No"});
  EXPECT_FALSE(Shown(m.FreeCoinsPanel));
  // An ad appears on the frame after its request, so checking without this frame would prove
  // nothing.
  Frames(1);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(RewardsTest, AFreeCoinsVideoWatchedToItsRewardPaysFiveHundredAndClosesThePopUp) {
  auto& m = OpenMenuWithAdsLoaded();
  Press("OnFreeCoinsBtnClick");
  Press("OnFreeCoinsYesNoBtnClick", {"Yes"});
  EXPECT_EQ(ads().RewardedAdFor, "FreeCoinsRV");
  Frames(1);
  EXPECT_EQ(AdOnScreen(), AdFormat::Rewarded);
  // The pop-up stays open under the ad and closes only with the reward.
  EXPECT_TRUE(Shown(m.FreeCoinsPanel));
  WatchToTheReward();
  EXPECT_EQ(game().Currency, 600);
  EXPECT_FALSE(Shown(m.FreeCoinsPanel));
  EXPECT_EQ(m.CashTextOnMain->text, "600");
  Frames(60);
  EXPECT_EQ(Y(m.CashGotMsg), kBannerShownY);
}

TEST_F(RewardsTest, WithNoVideoToShowTheMenuSaysSoAndKeepsThePopUpOpen) {
  // Set before the managers start, as their first requests would otherwise be filled.
  ForceAnswer(AdFormat::Rewarded, LoadAnswer::NoFill);
  auto& m = OpenMenuWithAdsLoaded();
  Press("OnFreeCoinsBtnClick");
  Press("OnFreeCoinsYesNoBtnClick", {"Yes"});
  Frames(60);
  EXPECT_EQ(Y(m.NoAdMsg), kBannerShownY);
  EXPECT_TRUE(Shown(m.FreeCoinsPanel));
  EXPECT_EQ(game().Currency, 100);
}

class RewardedOfferTest : public RewardsTest {
 protected:
  MainMenu& ArriveFromALevel() {
    StartManagers();
    Frames(60);
    // Has to be set before the menu loads, because the offer is made on arrival. The frames before
    // it let the rewarded interstitial load.
    game().IsHomeClick = true;
    return LoadMenu();
  }
  std::string Countdown() { return menu().RewardedInterTimerText->text; }
};

TEST_F(RewardedOfferTest, TheOfferCountsDownFromFiveThenShowsTheAdWhoseRewardPaysFiveHundred) {
  auto& m = ArriveFromALevel();
  // Each pass checks one text and then runs a second, so the fifth pass ends with the countdown
  // over and the pop-up closed.
  for (const char* text : {"Video will show in 05", "Video will show in 04", "Video will show in 03",
                           "Video will show in 02", "Video will show in 01"}) {
    EXPECT_EQ(Countdown(), text);
    EXPECT_TRUE(Shown(m.RewardedInterPopup));
    EXPECT_FALSE(AdOnScreen());
    Frames(60);
  }
  EXPECT_FALSE(Shown(m.RewardedInterPopup));
  EXPECT_EQ(ads().RewardedAdFor, "FreeCoinsRI");
  Frames(1);
  EXPECT_EQ(AdOnScreen(), AdFormat::RewardedInterstitial);
  WatchToTheReward();
  EXPECT_EQ(game().Currency, 600);
  Frames(60);
  EXPECT_EQ(Y(m.CashGotMsg), kBannerShownY);
}

TEST_F(RewardedOfferTest, SkippingDuringTheCountdownClosesTheOfferAndNoAdFollows) {
  auto& m = ArriveFromALevel();
  Frames(120);
  Press("OnSkipRewardedInterBtnClick");
  EXPECT_FALSE(Shown(m.RewardedInterPopup));
  // Far longer than the three seconds left on the countdown, so an ad that was only delayed would
  // show up.
  Frames(10 * 60);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_GT(m.RewardedInterTime, 0);
  EXPECT_EQ(game().Currency, 100);
  EXPECT_EQ(ads().RewardedAdFor, "None");
}

TEST_F(RewardedOfferTest, WithNoRewardedInterstitialReadyTheOfferClosesAndNothingIsPaid) {
  ForceAnswer(AdFormat::RewardedInterstitial, LoadAnswer::NoFill);
  auto& m = ArriveFromALevel();
  Frames(5 * 60);
  EXPECT_FALSE(Shown(m.RewardedInterPopup));
  Frames(10 * 60);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(game().Currency, 100);
  // Unlike the free coins pop-up, an offer the player did not ask for ends without the "no ad"
  // message.
  EXPECT_EQ(Y(m.NoAdMsg), kBannerHiddenY);
}

// The two panels trade places, so both positions are checked each way.
TEST_F(RewardsTest, TheDailyRewardsPanelSlidesInAndOut) {
  auto& m = OpenMenu();
  Press("OnDailyRewardsButtonClick");
  Frames(60);
  EXPECT_EQ(X(m.DailyRewardsPanel), kPanelInX);
  EXPECT_EQ(X(m.MainPanel), kPanelOutX);
  Press("OnBackFromDailyRewardPanelClick");
  Frames(60);
  EXPECT_EQ(X(m.MainPanel), kPanelInX);
  EXPECT_EQ(X(m.DailyRewardsPanel), kPanelOutX);
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
}  // namespace hf::test

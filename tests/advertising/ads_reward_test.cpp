// Rewarded formats and reward routing: outcomes go to the registered receiver
// (the main menu) by RewardedAdFor, and only while it exists.
#include "ads_fixture.h"

namespace hf::test {
namespace {

using Calls = std::vector<std::string>;

// One outcome and tag, with the menu calls expected in order; an empty list means the menu hears
// nothing.
struct RoutingCase {
  const char* name;
  bool success;
  const char* rewardedAdFor;
  Calls expected;
};

class RewardRoutingTest : public AdsFixture, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RewardRoutingTest, RoutesTheOutcomeByWhatTheRewardIsFor) {
  const auto& c = GetParam();
  auto& m = StartManager();
  auto* menu = AddMainMenu();
  m.RewardedAdFor = c.rewardedAdFor;
  // Hands the manager an outcome directly, with no ad shown, so only the routing is tested.
  m.RewardedVideoAdResult(c.success);
  EXPECT_EQ(*menu->calls, c.expected);
  EXPECT_EQ(m.RewardedAdFor, c.rewardedAdFor) << "the tag keeps its value";
}

// A failure is announced for the video tag only. Tags match by exact case, so "freecoinsrv"
// reaches nothing even on success.
INSTANTIATE_TEST_SUITE_P(
    Routing, RewardRoutingTest,
    ::testing::Values(RoutingCase{"VideoRewarded", true, "FreeCoinsRV", {"GiveRewardAfterRewardedVideoAd"}},
                      RoutingCase{"InterRewarded", true, "FreeCoinsRI", {"GiveRewardAfterRewardedInterAd"}},
                      RoutingCase{"VideoMissing", false, "FreeCoinsRV", {"ShowNoAdNotification"}},
                      RoutingCase{"InterMissing", false, "FreeCoinsRI", {}},
                      RoutingCase{"RewardForNone", true, "None", {}}, RoutingCase{"FailureForNone", false, "None", {}},
                      RoutingCase{"UnknownTag", true, "freecoinsrv", {}}),
    [](const auto& p) { return std::string(p.param.name); });

using AdsRewardTest = AdsFixture;

// Destroy marks the menu at once but tears it down at the end of the frame:
// a reward landing in between must not reach it either.
class DestroyedMenuTest : public AdsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyedMenuTest, WithoutAMainMenuTheOutcomeIsDropped) {
  auto& m = StartManager();
  auto* menu = AddMainMenu();
  // Keeps hold of the call log, since the menu itself may be gone when the log is read.
  auto calls = menu->calls;
  world().Destroy(&menu->gameObject());
  // True lets the frame end and tear the menu down; false delivers the outcome while it is only
  // marked.
  if (GetParam()) Frames(1);
  m.RewardedAdFor = "FreeCoinsRV";
  m.RewardedVideoAdResult(true);
  m.RewardedVideoAdResult(false);
  EXPECT_TRUE(calls->empty());
}

INSTANTIATE_TEST_SUITE_P(Destroyed, DestroyedMenuTest, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "TornDown" : "ThisFrame"; });

TEST_F(AdsRewardTest, WithNoReceiverEverRegisteredEveryOutcomeIsASafeSkip) {
  auto& m = StartManager();
  // Covers both outcomes for each tag; getting through the loop without a receiver is the main
  // check.
  for (const char* tag : {"FreeCoinsRV", "FreeCoinsRI", "None"}) {
    m.RewardedAdFor = tag;
    m.RewardedVideoAdResult(true);
    m.RewardedVideoAdResult(false);
  }
  EXPECT_EQ(RegisteredRewardReceiver(engine()), nullptr);
}

TEST_F(AdsRewardTest, ARewardLandingAfterTheMenuLeftIsSkippedAndTheAdStillReloads) {
  auto& m = StartManager();
  Frames(30);
  auto* menu = AddMainMenu();
  auto calls = menu->calls;
  m.RewardedAdFor = "FreeCoinsRV";
  m.ShowRewardedVideoAd();
  ASSERT_EQ(presenter().Showing(), AdFormat::Rewarded);
  // The menu goes while the ad is on screen, and the five seconds that follow are long enough to
  // earn the reward.
  world().Destroy(&menu->gameObject());
  Frames(1);
  Seconds(5);
  // Counted after the reward is due, so the extra load belongs to the close.
  int loadsBefore = Loads(AdFormat::Rewarded);
  presenter().Close();
  Frames(1);
  EXPECT_TRUE(calls->empty());
  EXPECT_EQ(Loads(AdFormat::Rewarded), loadsBefore + 1);
}

// A new menu wakes before the old scene's menu is torn down; the old one's
// leaving must not take the new one's place with it.
TEST_F(AdsRewardTest, TheNewestMenuKeepsTheRewardWhenAnOlderOneIsDestroyed) {
  auto& m = StartManager();
  auto* older = AddMainMenu();
  auto olderCalls = older->calls;
  auto* newer = AddMainMenu();
  // The newer menu has registered over the older one by now. Tearing the older one down may clear
  // the registration only if it is still its own.
  world().Destroy(&older->gameObject());
  Frames(1);
  m.RewardedAdFor = "FreeCoinsRI";
  m.RewardedVideoAdResult(true);
  EXPECT_TRUE(olderCalls->empty());
  EXPECT_EQ(*newer->calls, Calls{"GiveRewardAfterRewardedInterAd"});
}

TEST_F(AdsRewardTest, AnInactiveMainMenuStillExistsAndGetsTheReward) {
  auto& m = StartManager();
  auto* menu = AddMainMenu();
  // Deactivating does not destroy: the registration lasts as long as the object exists.
  menu->gameObject().SetActive(false);
  m.RewardedAdFor = "FreeCoinsRV";
  m.RewardedVideoAdResult(true);
  EXPECT_EQ(*menu->calls, Calls{"GiveRewardAfterRewardedVideoAd"});
}

TEST_F(AdsRewardTest, AWatchedRewardedVideoPaysOnceThenReloadsWhenClosed) {
  auto& m = StartManager();
  Frames(30);
  auto* menu = AddMainMenu();
  m.RewardedAdFor = "FreeCoinsRV";
  m.ShowRewardedVideoAd();
  ASSERT_EQ(presenter().Showing(), AdFormat::Rewarded);
  Seconds(5);
  // Paid as soon as the reward is earned, with the ad still open. The size check at the end shows
  // that closing does not pay a second time.
  EXPECT_EQ(*menu->calls, Calls{"GiveRewardAfterRewardedVideoAd"});
  int loadsBefore = Loads(AdFormat::Rewarded);
  presenter().Close();
  Frames(1);
  EXPECT_EQ(Loads(AdFormat::Rewarded), loadsBefore + 1);
  EXPECT_EQ(menu->calls->size(), 1u);
}

TEST_F(AdsRewardTest, ARewardedInterstitialClosedEarlyPaysNothingAndReloads) {
  auto& m = StartManager();
  Frames(30);
  auto* menu = AddMainMenu();
  m.RewardedAdFor = "FreeCoinsRI";
  m.ShowRewardedInterstitialAd();
  // Two seconds are too short to earn the reward; the ten after closing would bring out a late
  // payment.
  Seconds(2);
  presenter().Close();
  Seconds(10);
  EXPECT_TRUE(menu->calls->empty());
  EXPECT_EQ(Loads(AdFormat::RewardedInterstitial), 2);
}

TEST_F(AdsRewardTest, ARewardEarnedWhileTheTagIsNoneDoesNothing) {
  auto& m = StartManager();
  Frames(30);
  auto* menu = AddMainMenu();
  // RewardedAdFor is left at its starting value, so the earned reward has no destination.
  m.ShowRewardedVideoAd();
  presenter().EarnReward();
  Frames(2);
  EXPECT_TRUE(menu->calls->empty());
}

// The show field is a member pointer, which lets one test body ask for either rewarded format.
struct MissingCase {
  const char* name;
  AdFormat format;
  const char* rewardedAdFor;
  void (AdsManager::*show)();
  Calls expected;
};

class NothingLoadedTest : public AdsFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(NothingLoadedTest, RoutesAFailureThenReloads) {
  const auto& c = GetParam();
  ForceAnswer(c.format, LoadAnswer::NoFill);
  auto& m = StartManager();
  Frames(30);
  auto* menu = AddMainMenu();
  m.RewardedAdFor = c.rewardedAdFor;
  // No frame runs between this count and the checks, so the failure and the reload must both
  // happen inside the show call and not through the pending retry.
  int loadsBefore = Loads(c.format);
  (m.*c.show)();
  EXPECT_FALSE(presenter().Showing());
  EXPECT_EQ(*menu->calls, c.expected);
  EXPECT_EQ(Loads(c.format), loadsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, NothingLoadedTest,
    ::testing::Values(
        MissingCase{
            "Video", AdFormat::Rewarded, "FreeCoinsRV", &AdsManager::ShowRewardedVideoAd, {"ShowNoAdNotification"}},
        MissingCase{
            "Inter", AdFormat::RewardedInterstitial, "FreeCoinsRI", &AdsManager::ShowRewardedInterstitialAd, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsRewardTest, IsRewardedInterstitialAdNullFollowsTheHeldAd) {
  auto& m = StartManager();
  // The request is out but unanswered here, so no ad is held yet.
  EXPECT_TRUE(m.IsRewardedInterstitialAdNull());
  Frames(30);
  EXPECT_FALSE(m.IsRewardedInterstitialAdNull());
}

}  // namespace
}  // namespace hf::test

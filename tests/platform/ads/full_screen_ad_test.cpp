// Full-screen ads on screen: an overlay over everything that survives scene
// loads, shown once, expiring after an hour, and always ending in exactly one
// closed or failed event.
#include <functional>

#include "ad_network_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace hf::test {
namespace {

class FullScreenAdTest : public AdNetworkFixture {
 protected:
  // Null when no overlay is on screen.
  Button* CloseButton() {
    auto* close = world().FindByPath("FullScreenAd/Backdrop/CloseButton");
    return close ? close->GetComponent<Button>() : nullptr;
  }
  // The button has to exist and be active as well; a rewarded ad does not offer it until the
  // reward is earned.
  bool CloseOffered() {
    auto* close = world().FindByPath("FullScreenAd/Backdrop/CloseButton");
    return close && close->ActiveInHierarchy();
  }
  bool AudioPaused() { return engine().Get<AudioSystem>().PausedForOverlay(); }
};

TEST_F(FullScreenAdTest, ShownAdCoversTheWholeGameAboveEveryCanvas) {
  auto* game = world().CreateObject("GameCanvas");
  game->AddComponent<Canvas>()->sortingOrder = 30000;
  auto* button = world().CreateObject("Play", game);
  button->AddComponent<Image>();
  auto ad = Loaded(LoadInterstitial());
  auto events = Watch(*ad);
  ad->Show();
  ASSERT_TRUE(Overlay());
  // The centre and two points five pixels in from opposite corners, which stands for the whole
  // 1920x1080 screen.
  for (Vec2 point : {Vec2(960, 540), Vec2(5, 5), Vec2(1915, 1075)}) {
    auto* hit = TopmostRaycastTarget(world(), point);
    ASSERT_TRUE(hit);
    // Compares roots, because the hit may be the backdrop or something on it.
    EXPECT_EQ(hit->Root(), Overlay()) << "at " << point.x << "," << point.y;
  }
  EXPECT_TRUE(CloseOffered()) << "an interstitial can be closed at once";
  // The overlay is there as soon as Show returns, but the events need a frame to pass through the
  // queue.
  Frames(1);
  EXPECT_EQ(events->events, (std::vector<std::string>{"opened", "impression", "paid"}));
}

TEST_F(FullScreenAdTest, PressingTheCloseButtonClosesItOnce) {
  auto ad = Loaded(LoadInterstitial());
  auto events = Watch(*ad);
  ad->Show();
  ASSERT_TRUE(CloseButton());
  CloseButton()->Click();
  // The click takes the overlay down at once; only the closed event comes later.
  EXPECT_FALSE(Overlay());
  EXPECT_FALSE(presenter().Showing());
  Frames(2);
  EXPECT_EQ(events->Count("closed"), 1);
  EXPECT_EQ(events->Endings(), 1);
}

TEST_F(FullScreenAdTest, AnAdShownOnceCannotBeShownAgain) {
  auto ad = Loaded(LoadInterstitial());
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  // Showing uses the ad up immediately, not when it closes.
  EXPECT_FALSE(ad->CanShowAd());
  presenter().Close();
  Frames(1);
  // Watched only after the first show has ended and its events were delivered, so the log holds
  // the second attempt alone.
  auto events = Watch(*ad);
  ad->Show();
  EXPECT_FALSE(Overlay());
  Frames(1);
  EXPECT_EQ(events->events, (std::vector<std::string>{"failed"}));
}

TEST_F(FullScreenAdTest, AHeldAdExpiresAfterAnHourOfRealTime) {
  auto ad = Loaded(LoadInterstitial());
  engine().clock().SetTimeScale(0);
  // The limit is 3600 seconds: at 3599 the ad can still be shown, and the next second makes it
  // expire. Game time stands still meanwhile, so only real time can count.
  Seconds(3599);
  EXPECT_TRUE(ad->CanShowAd());
  Seconds(1);
  EXPECT_FALSE(ad->CanShowAd());
  auto events = Watch(*ad);
  ad->Show();
  Frames(1);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(events->events, (std::vector<std::string>{"failed"}));
}

TEST_F(FullScreenAdTest, ASecondAdCannotShowOverTheFirst) {
  auto first = Loaded(LoadInterstitial());
  auto second = Loaded(LoadRewarded());
  auto secondEvents = Watch(*second);
  first->Show();
  // The refused show leaves the first ad on screen and tells only the second ad's handlers.
  second->Show([](const Reward&) {});
  Frames(1);
  EXPECT_EQ(presenter().Showing(), AdFormat::Interstitial);
  EXPECT_EQ(secondEvents->events, (std::vector<std::string>{"failed"}));
}

TEST_F(FullScreenAdTest, ClickingTheAdReportsAClickAndKeepsItOnScreen) {
  auto ad = Loaded(LoadInterstitial());
  auto events = Watch(*ad);
  ad->Show();
  Frames(1);
  // The middle of the screen is the ad itself, not its close button.
  ButtonFor(TopmostRaycastTarget(world(), Vec2(960, 540)))->Click();
  Frames(1);
  EXPECT_EQ(events->Count("clicked"), 1);
  EXPECT_TRUE(Overlay());
}

TEST_F(FullScreenAdTest, GameAudioIsPausedExactlyWhileTheAdIsOnScreen) {
  auto ad = Loaded(LoadInterstitial());
  EXPECT_FALSE(AudioPaused());
  ad->Show();
  // The pause is set inside Show and lifted inside Close, so no frame has to run before either
  // check.
  EXPECT_TRUE(AudioPaused());
  Frames(10);
  EXPECT_TRUE(AudioPaused());
  presenter().Close();
  EXPECT_FALSE(AudioPaused());
}

// Whatever ends a show, the ad's handlers hear exactly one closed or failed event.
struct OnScreen {
  // What an ending may act on. The overlay pointer is valid only while the ad is on screen, so the
  // struct is filled after Show.
  World& world;
  FullScreenPresenter& presenter;
  SceneObject* overlay;
  InterstitialAd& ad;
};

// The expected event is closed when the presenter's Close ends the show, and failed when anything
// else does.
struct EndingCase {
  const char* name;
  std::function<void(OnScreen&)> end;
  const char* event;
};

class ShowEndingTest : public FullScreenAdTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ShowEndingTest, EndsInExactlyOneClosingEvent) {
  auto ad = Loaded(LoadInterstitial());
  auto events = Watch(*ad);
  ad->Show();
  // Lets the opening events arrive first, so the ending acts on a show that is fully under way.
  Frames(3);
  OnScreen now{world(), presenter(), Overlay(), *ad};
  GetParam().end(now);
  // Leaves time for the event to pass through the queue and for a removed overlay to be noticed.
  Frames(5);
  EXPECT_EQ(events->Endings(), 1) << ::testing::PrintToString(events->events);
  EXPECT_EQ(events->Count(GetParam().event), 1);
  EXPECT_FALSE(Overlay());
  EXPECT_FALSE(AudioPaused());
  // Nothing more happens later, whatever else is done to the ad.
  ad->Destroy();
  // The show is already over, so neither destroying the ad nor closing again may add a second
  // ending.
  presenter().Close();
  Frames(5);
  EXPECT_EQ(events->Endings(), 1);
}

// Endings differ in who acts: the presenter, the ad's owner, or other code that removes the
// overlay without telling the presenter. The scene load ends nothing by itself, so that case
// closes the ad afterwards and expects closed.
INSTANTIATE_TEST_SUITE_P(
    Endings, ShowEndingTest,
    ::testing::Values(EndingCase{"PlayerCloses", [](OnScreen& s) { s.presenter.Close(); }, "closed"},
                      EndingCase{"ShowFails",
                                 [](OnScreen& s) {
                                   s.presenter.Fail(AdError{0, "x"});
                                 },
                                 "failed"},
                      EndingCase{"AdDestroyedOnScreen", [](OnScreen& s) { s.ad.Destroy(); }, "failed"},
                      EndingCase{"OverlayRemovedByOthers", [](OnScreen& s) { s.world.Destroy(s.overlay); }, "failed"},
                      EndingCase{"SceneLoadThenClose",
                                 [](OnScreen& s) {
                                   s.world.DestroySceneObjects();
                                   EXPECT_TRUE(s.world.FindByPath("FullScreenAd"))
                                       << "the overlay survives scene loads";
                                   s.presenter.Close();
                                 },
                                 "closed"}),
    [](const auto& p) { return std::string(p.param.name); });

class RewardedShowTest : public FullScreenAdTest {
 protected:
  void ShowRewarded() {
    ad = Loaded(LoadRewarded());
    events = Watch(*ad);
    // The reward goes into the same log as the ad's events, so a test can check its place in their
    // order.
    ad->Show([this](const Reward&) { events->events.push_back("reward"); });
  }
  std::shared_ptr<RewardedAd> ad;
  std::shared_ptr<AdEventLog> events;
};

TEST_F(RewardedShowTest, CountsDownInRealTimeThenPaysThenLetsThePlayerClose) {
  // With game time stopped, the countdown can only move in real time.
  engine().clock().SetTimeScale(0);
  ShowRewarded();
  EXPECT_FALSE(CloseOffered());
  auto* countdown = world().FindByPath("FullScreenAd/Backdrop/Countdown");
  ASSERT_TRUE(countdown);
  EXPECT_EQ(countdown->GetComponent<Text>()->text, "Reward in 5");
  Seconds(2);
  // Two of the five seconds have passed, and 5 - 2 = 3 remain on the label.
  EXPECT_EQ(countdown->GetComponent<Text>()->text, "Reward in 3");
  Seconds(3);
  EXPECT_EQ(events->Count("reward"), 1);
  EXPECT_TRUE(CloseOffered());
  CloseButton()->Click();
  Frames(1);
  // The reward has to come before closed, so a game may settle it before it handles the closing.
  EXPECT_EQ(events->events, (std::vector<std::string>{"opened", "impression", "paid", "reward", "closed"}));
}

TEST_F(RewardedShowTest, ClosingBeforeTheEndPaysNothing) {
  ShowRewarded();
  Seconds(2);
  presenter().Close();
  // Runs well past the five-second countdown, to show that closing also stopped the pending
  // reward.
  Seconds(10);
  EXPECT_EQ(events->Count("reward"), 0);
  EXPECT_EQ(events->Count("closed"), 1);
}

TEST_F(RewardedShowTest, EarningAtOncePaysOnceAndOffersClose) {
  ShowRewarded();
  EXPECT_TRUE(presenter().EarnReward());
  // A second call still reports true, as the reward is earned, but it must not pay again.
  EXPECT_TRUE(presenter().EarnReward());
  EXPECT_TRUE(CloseOffered());
  // Six seconds pass the point where the countdown would have paid by itself.
  Seconds(6);
  EXPECT_EQ(events->Count("reward"), 1);
}

TEST_F(FullScreenAdTest, AnInterstitialPaysNoReward) {
  auto ad = Loaded(LoadInterstitial());
  ad->Show();
  // False although an ad is on screen, because this format has no reward to earn.
  EXPECT_FALSE(presenter().EarnReward());
}

}  // namespace
}  // namespace hf::test

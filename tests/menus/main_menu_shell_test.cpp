/*
 * Tests the main menu around its shops: what it shows on arrival, the cash texts, sliding panels
 * and banners, the exit pop-up, links and restored settings. Tests open the menu in one call, or
 * start the managers and load it separately when something must be set in between, and then press
 * its handlers by name. Time is stepped with Frames, 60 to a second, so slides and countdowns can
 * be checked on exact frames. The exit tests share a fixture because they watch the same label and
 * button.
 */
#include <ostream>
#include <string>

#include "menu_fixture.h"
#include "platform/app/application.h"
#include "platform/links/url_opener.h"
#include "platform/tween/easing.h"
#include "presentation/sound_manager.h"

namespace hf::test {
namespace {

using MainMenuShellTest = MenuFixture;

// ---- Arrival ------------------------------------------------------------------------

struct Arrival {
  const char* from;
  bool homeClick;
  bool nextClick;
  bool offer;    // the rewarded-interstitial countdown starts
  bool gunShop;  // the visit opens on the gun shop in the showcase view
};

std::ostream& operator<<(std::ostream& out, const Arrival& a) { return out << a.from; }

class ArrivalTest : public MenuFixture, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ArrivalTest, HowThePlayerArrivedDecidesTheFirstPanelAndTheRewardOffer) {
  auto a = GetParam();
  StartManagers();
  // The flags are set after the managers start, since the game state comes from them, and before
  // the menu loads, because the menu acts on them as it arrives.
  game().IsHomeClick = a.homeClick;
  game().IsNextClick = a.nextClick;
  auto& m = LoadMenu();
  EXPECT_EQ(Shown(m.RewardedInterPopup), a.offer);
  if (a.offer) {
    EXPECT_EQ(m.RewardedInterTimerText->text, "Video will show in 05");
  }
  Frames(60);  // one slide
  EXPECT_EQ(X(m.MainPanel), a.gunShop ? kPanelOutX : kPanelInX);
  // Comparing the two truth values checks both ways: the gun shop is in place for a next-level
  // arrival and not in place for the others.
  EXPECT_EQ(X(m.GunSelectionPanel) == kPanelInX, a.gunShop);
  EXPECT_EQ(ShowcaseView(), a.gunShop);
  EXPECT_EQ(MenuView(), !a.gunShop);
  EXPECT_EQ(Shown(m.Guns[0]), a.gunShop);
  EXPECT_FALSE(game().IsHomeClick);
  // Cleared later, by the gun shop's select or the play sequence.
  EXPECT_EQ(game().IsNextClick, a.nextClick);
}

INSTANTIATE_TEST_SUITE_P(Paths, ArrivalTest,
                         ::testing::Values(Arrival{"the loading scene", false, false, false, false},
                                           Arrival{"a level's home button", true, false, true, false},
                                           Arrival{"a level's next-level button", false, true, true, true}));

TEST_F(MainMenuShellTest, CreationQuietensTheMusicAndHidesTheBigBannerAndStartUpRunsTimeAgain) {
  StartManagers();
  // The banner and the stopped clock are set up first, so that the checks below show the menu
  // undoing them.
  ads().ShowBigBanner();
  engine().clock().SetTimeScale(0);
  LoadMenu();
  EXPECT_FLOAT_EQ(SoundManager::Instance()->BackgroundLoop->volume, 0.4f);
  EXPECT_FALSE(BigBannerShown());
  EXPECT_EQ(engine().clock().TimeScale(), 1);
  EXPECT_EQ(MainMenu::Instance(), &menu());
}

TEST_F(MainMenuShellTest, TheInstanceIsAbsentOnceTheMenuSceneIsGone) {
  OpenMenu();
  LoadScene("GamePlay");
  EXPECT_EQ(MainMenu::Instance(), nullptr);
}

// ---- Cash ---------------------------------------------------------------------------

TEST_F(MainMenuShellTest, ACashChangeShowsOnAllSixTextsWithinOneFrame) {
  auto& m = OpenMenu();
  // Holds the addresses of the menu's own fields, so it is good only while this menu stays loaded.
  auto texts = {&m.CashTextOnMain,         &m.CashTextOnSettings,       &m.CashTextOnDailyRewards,
                &m.CashTextOnGunSelection, &m.CashTextOnPaintSelection, &m.CashTextOnLevelSelection};
  for (auto* t : texts) EXPECT_EQ((*t)->text, "100");
  game().UpdateCurrencyStatus(12345);
  Frames(1);
  for (auto* t : texts) EXPECT_EQ((*t)->text, "12445");
  EXPECT_FALSE(game().IsCurrencyUpdated);
}

// ---- Slides and notifications -------------------------------------------------------

TEST_F(MainMenuShellTest, PanelsSlideWithTheSceneEasesAndComeBackFromWhereTheyLeft) {
  auto& m = OpenMenu();
  float settingsStart = X(m.SettingsPanel);
  Press("OnSettingsClick");
  Frames(30);
  // Half of the 60-frame slide has passed, so the panel has covered the eased fraction for 0.5 of
  // the way from its own start.
  EXPECT_FLOAT_EQ(X(m.SettingsPanel), settingsStart + (kPanelInX - settingsStart) * Evaluate(m.EaseInwards, 0.5f));
  // The main panel leaves from 0, so its position is just the target times the eased fraction.
  EXPECT_FLOAT_EQ(X(m.MainPanel), kPanelOutX * Evaluate(m.EaseOutwards, 0.5f));
  Frames(30);
  EXPECT_EQ(X(m.SettingsPanel), kPanelInX);
  EXPECT_EQ(X(m.MainPanel), kPanelOutX);

  Press("OnBackFromSettingsClick");
  Frames(30);
  EXPECT_FLOAT_EQ(X(m.MainPanel), kPanelOutX + (kPanelInX - kPanelOutX) * Evaluate(m.EaseInwards, 0.5f));
  Frames(30);
  EXPECT_EQ(X(m.MainPanel), kPanelInX);
  EXPECT_EQ(X(m.SettingsPanel), kPanelOutX);
  // Sliding away only moves the panel; it stays switched on at the outside position.
  EXPECT_TRUE(Shown(m.SettingsPanel));
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(MainMenuShellTest, ANotificationSlidesInAndTwoSecondsLaterEveryBannerSlidesOut) {
  auto& m = OpenMenu();
  // The banner takes 60 frames to slide in, is still in place at 120 when the hide falls due, and
  // is gone by 180.
  m.ShowNotification(m.NewGunMsg);
  Frames(60);
  EXPECT_EQ(Y(m.NewGunMsg), kBannerShownY);
  for (auto* other : {&m.NoCash, &m.NewPaintMsg, &m.CashGotMsg, &m.NoAdMsg}) EXPECT_EQ(Y(*other), kBannerHiddenY);
  Frames(60);
  EXPECT_EQ(Y(m.NewGunMsg), kBannerShownY);
  Frames(60);
  EXPECT_EQ(Y(m.NewGunMsg), kBannerHiddenY);
}

TEST_F(MainMenuShellTest, ASecondNotificationSoonAfterTheFirstLeavesWithTheFirstOnesHide) {
  auto& m = OpenMenu();
  m.ShowNotification(m.NewGunMsg);
  Frames(60);
  m.ShowNotification(m.CashGotMsg);
  Frames(60);  // the first hide is due now: 1 s after the second banner arrived, not 2
  Frames(30);
  EXPECT_GT(Y(m.CashGotMsg), kBannerShownY);
  EXPECT_GT(Y(m.NewGunMsg), kBannerShownY);
  // With a hide of its own the second banner, shown at frame 60, would start to leave only at 180;
  // instead both are gone by then.
  Frames(30);
  EXPECT_EQ(Y(m.CashGotMsg), kBannerHiddenY);
  EXPECT_EQ(Y(m.NewGunMsg), kBannerHiddenY);
}

// ---- Exit ---------------------------------------------------------------------------

class ExitTest : public MenuFixture {
 protected:
  std::string YesLabel() { return menu().TimerOnYesButton->text; }
  bool YesWorks() { return menu().YesButtonOnExit->interactable; }
};

TEST_F(ExitTest, TheYesButtonCountsDownFromFiveOneSecondApartThenWorks) {
  OpenMenu();
  Press("OnExitButtonClick");
  EXPECT_TRUE(Shown(menu().ExitPanel));
  EXPECT_TRUE(BigBannerShown());
  EXPECT_EQ(Clicks(), 1);
  for (const char* label : {"YES 05", "YES 04", "YES 03", "YES 02", "YES 01"}) {
    EXPECT_EQ(YesLabel(), label);
    EXPECT_FALSE(YesWorks());
    // Each label lasts exactly 60 frames, still there after 59 and replaced on the next, so the
    // five labels make a wait of 300 frames.
    Frames(59);
    EXPECT_EQ(YesLabel(), label);
    Frames(1);
  }
  EXPECT_EQ(YesLabel(), "YES");
  EXPECT_TRUE(YesWorks());
}

TEST_F(ExitTest, NoDuringTheCountdownStopsItAtItsNextTickAndReopeningStartsAgainAtFive) {
  OpenMenu();
  Press("OnExitButtonClick");
  // A second and a half in, the label reads YES 04 and the next tick is due at frame 120.
  Frames(90);
  Press("OnExitYesNoButtonClick", {"No"});
  EXPECT_FALSE(Shown(menu().ExitPanel));
  EXPECT_FALSE(BigBannerShown());
  Frames(10 * 60);
  // That tick ends the countdown without touching the label, so the text and the disabled button
  // stay as they were at closing.
  EXPECT_EQ(YesLabel(), "YES 04");
  EXPECT_FALSE(YesWorks());

  Press("OnExitButtonClick");
  EXPECT_EQ(YesLabel(), "YES 05");
  EXPECT_FALSE(YesWorks());
  Frames(5 * 60);
  EXPECT_EQ(YesLabel(), "YES");
  EXPECT_TRUE(YesWorks());
}

// The countdown of a pop-up closed and reopened within a second must not keep counting alongside the new one.
TEST_F(ExitTest, ReopeningWithinASecondCountsDownOnceAtTheNormalPace) {
  OpenMenu();
  Press("OnExitButtonClick");
  Frames(30);
  Press("OnExitYesNoButtonClick", {"No"});
  Frames(10);
  Press("OnExitButtonClick");
  // The first countdown's next tick was due at frame 60, only 20 frames after the reopening at 40.
  // Had it survived, the label would already be below 04.
  Frames(60);
  EXPECT_EQ(YesLabel(), "YES 04");
  // Together with the 60 frames above this is 299, one short of five seconds from the reopening.
  Frames(60 * 4 - 1);
  EXPECT_FALSE(YesWorks());
  Frames(1);
  EXPECT_TRUE(YesWorks());
  // A second countdown working on the same counter could have taken it past 0.
  EXPECT_EQ(menu().YesButtonInteractTime, 0);
}

struct ExitAnswer {
  const char* answer;
  bool quits;
  bool stillOpen;
};

std::ostream& operator<<(std::ostream& out, const ExitAnswer& a) { return out << '"' << a.answer << '"'; }

class ExitAnswerTest : public ExitTest, public ::testing::WithParamInterface<ExitAnswer> {};

TEST_P(ExitAnswerTest, YesQuitsNoClosesAnythingElseOnlyClicks) {
  OpenMenu();
  Press("OnExitButtonClick");
  Frames(5 * 60);
  Press("OnExitYesNoButtonClick", {GetParam().answer});
  // Quitting is a request that the engine records, so after Yes the pop-up and its banner are
  // still up.
  EXPECT_EQ(engine().QuitRequested(), GetParam().quits);
  EXPECT_EQ(Shown(menu().ExitPanel), GetParam().stillOpen);
  EXPECT_EQ(BigBannerShown(), GetParam().stillOpen);
  // One click for opening and one for the answer, even when the answer is neither Yes nor No.
  EXPECT_EQ(Clicks(), 2);
}

// Answers are matched exactly, capitals included: yes in small letters neither quits nor closes.
INSTANTIATE_TEST_SUITE_P(Answers, ExitAnswerTest,
                         ::testing::Values(ExitAnswer{"Yes", true, true}, ExitAnswer{"No", false, false},
                                           ExitAnswer{"yes", false, true}, ExitAnswer{"", false, true}));

// ---- Links and the leaderboard ------------------------------------------------------

TEST_F(MainMenuShellTest, TheLeaderboardButtonDoesNothingNotEvenAClick) {
  OpenMenu();
  Press("OnLeaderBoardButtonClick");
  EXPECT_EQ(Clicks(), 0);
  EXPECT_TRUE(engine().Get<UrlOpener>().LastOpened().empty());
}

struct LinkCase {
  const char* handler;
  const char* opened;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.handler; }

class MenuLinkTest : public MenuFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MenuLinkTest, EachLinkButtonOpensTheLinksManagersAddressThenClicks) {
  OpenMenu();
  Press(GetParam().handler);
  EXPECT_EQ(engine().Get<UrlOpener>().LastOpened(), GetParam().opened);
  EXPECT_EQ(Clicks(), 1);
}

constexpr const char* kDeveloperPage = "https://play.google.com/store/apps/dev?id=5700313618786177705";
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.huefire.paintball";

// Sharing opens no address.
INSTANTIATE_TEST_SUITE_P(Links, MenuLinkTest,
                         ::testing::Values(LinkCase{"OnPrivacyPolicyButtonClick", "https://huefire.example/privacy"},
                                           LinkCase{"OnMoreGamesButtonClick", kDeveloperPage},
                                           LinkCase{"OnRateUsButtonClick", kStorePage},
                                           LinkCase{"OnShareButtonClick", ""}));

// ---- Settings -----------------------------------------------------------------------

TEST_F(MainMenuShellTest, StartUpRestoresTheStoredSettingsOnTheMenusHighlights) {
  StartManagers();
  // Stored after the managers have started, so it is the menu's load that has to bring these
  // values in; 0 lights the low-graphics highlight and -80 the sounds-off one.
  store().SetInt("QualityLevel", 0);
  store().SetFloat("SoundVolume", -80);
  auto& m = LoadMenu();
  EXPECT_TRUE(m.LowGraphicsGlow->ActiveSelf());
  EXPECT_FALSE(m.MediumGraphicsGlow->ActiveSelf());
  EXPECT_FALSE(m.HighGraphicsGlow->ActiveSelf());
  EXPECT_TRUE(m.SoundsOffGlow->ActiveSelf());
  EXPECT_FALSE(m.SoundsOnGlow->ActiveSelf());
  EXPECT_EQ(engine().Get<Application>().QualityLevel(), 0);

  Press("OnHighGraphicsButtonClick");
  Press("OnSoundsOnOffButtonClick", {"1"});
  EXPECT_TRUE(m.HighGraphicsGlow->ActiveSelf());
  EXPECT_FALSE(m.LowGraphicsGlow->ActiveSelf());
  EXPECT_TRUE(m.SoundsOnGlow->ActiveSelf());
  // The new values replace the 0 and -80 from above: high graphics is stored as 2, and sounds on
  // as a volume of 0.
  EXPECT_EQ(store().GetInt("QualityLevel", -1), 2);
  EXPECT_EQ(store().GetFloat("SoundVolume", -1), 0);
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
}  // namespace hf::test

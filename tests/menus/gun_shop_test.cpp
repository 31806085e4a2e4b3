/*
 * Works through the menu's gun shop by pressing its handlers by name: browsing, buying, and moving
 * on to the paint shop or back to the main panel. Two indexes matter throughout: the menu's is the
 * gun on show, the game manager's is the gun selected for play, and they part when a locked gun is
 * on show. Panels need about a second of frames to slide, so positions are read after Frames(60).
 * To see what was really saved, a test boots again and reads the store.
 */
#include <ostream>
#include <string>

#include "menu_fixture.h"

namespace hf::test {
namespace {

class GunShopTest : public MenuFixture {
 protected:
  // Main panel, play, and the sequence through to the gun shop (no interstitial to show).
  MainMenu& EnterGunShop() {
    auto& m = OpenMenu();
    Press("OnPlayClick");
    // EXPECT and not ASSERT, because this helper returns a value. The 60 frames afterwards let the
    // panels finish sliding.
    EXPECT_TRUE(RunUntil([this] { return ShowcaseView(); }, 10));
    Frames(60);
    return m;
  }
  // The index of the one model shown; -1 for none, -2 for several.
  int ShownModel() {
    // The first visible model sets the index and a further one turns it into -2, which then stays,
    // so a model left visible by mistake cannot pass for a valid index.
    int shown = -1;
    for (size_t i = 0; i < menu().Guns.size(); ++i)
      if (Shown(menu().Guns[i])) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  bool SelectShown() { return Shown(menu().GunSelectButton); }
  bool BuyShown() { return Shown(menu().GunBuyButton); }
  // What a crash now would leave: only what was saved.
  int SavedSelection() {
    // Boots the game again, so this belongs at the end of a test, after the last use of the menu.
    // A result of -1 means that no selection was saved.
    BootOnMenuAssets();
    return store().GetInt("SelectedGun", -1);
  }
};

// ---- Browsing -----------------------------------------------------------------------

struct BrowseCase {
  // Counts from zero, while the lock keys count from one: index 2 is Gun3IsLocked.
  int storedGun;
  const char* presses;  // L and R
  int shown;
};

// Lets the test framework print a failing case readably, as in "1 LLL".
std::ostream& operator<<(std::ostream& out, const BrowseCase& c) { return out << c.storedGun << " " << c.presses; }

class BrowseTest : public GunShopTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(BrowseTest, TheArrowsWrapAroundTheFourGunsShowingOneModelAtATime) {
  auto c = GetParam();
  store().SetInt("SelectedGun", c.storedGun);
  // Every gun is unlocked, so each press also changes the selection and the game manager must
  // agree with the menu at the end.
  for (int i = 0; i < 4; ++i) store().SetInt("Gun" + std::to_string(i + 1) + "IsLocked", 0);
  EnterGunShop();
  EXPECT_EQ(ShownModel(), c.storedGun);
  for (const char* p = c.presses; *p; ++p) Press(*p == 'L' ? "OnLeftArrowButtonClicked" : "OnRightArrowButtonClicked");
  EXPECT_EQ(menu().SelectedGunIndex, c.shown);
  EXPECT_EQ(ShownModel(), c.shown);
  EXPECT_EQ(game().SelectedGun, game().GunsDataList[c.shown]);
}

// From gun 1, three presses to the left pass 0 and wrap to 3, ending on 2. From gun 2, RLLR visits
// 3, 2, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Presses, BrowseTest,
                         ::testing::Values(BrowseCase{0, "L", 3}, BrowseCase{3, "R", 0}, BrowseCase{0, "RR", 2},
                                           BrowseCase{1, "LLL", 2}, BrowseCase{2, "RLLR", 2}));

TEST_F(GunShopTest, BrowsingOntoAnUnlockedGunStoresItAtOnceAndOntoALockedOneOnlyShowsItsPrice) {
  store().SetInt("Gun3IsLocked", 0);
  auto& m = EnterGunShop();
  EXPECT_TRUE(SelectShown());
  EXPECT_FALSE(BuyShown());

  Press("OnRightArrowButtonClicked");
  EXPECT_FALSE(SelectShown());
  EXPECT_TRUE(BuyShown());
  EXPECT_EQ(m.GunBuyPriceText->text, "3000");
  // The menu already shows gun 1, but a locked gun must not become the selected one.
  EXPECT_EQ(game().SelectedGunIndex, 0);

  Press("OnRightArrowButtonClicked");
  EXPECT_TRUE(SelectShown());
  EXPECT_FALSE(BuyShown());
  EXPECT_EQ(game().SelectedGunIndex, 2);
  EXPECT_EQ(Clicks(), 3);  // play and two arrows
  // Nothing was pressed to leave the shop, so the selection must have been saved by the browsing
  // itself.
  EXPECT_EQ(SavedSelection(), 2);
}

TEST_F(GunShopTest, LeavingOnALockedGunAndPlayingAgainShowsTheStoredGun) {
  EnterGunShop();
  // One step left from gun 0 wraps to gun 3, which is locked and so never becomes the selection.
  // That is why gun 0 comes back on the next visit.
  Press("OnLeftArrowButtonClicked");
  EXPECT_EQ(ShownModel(), 3);
  Press("OnBackFromGunSelectionClick");
  EXPECT_TRUE(MenuView());
  Frames(60);
  EXPECT_EQ(X(menu().MainPanel), kPanelInX);
  EXPECT_EQ(X(menu().GunSelectionPanel), kPanelOutX);

  Press("OnPlayClick");
  ASSERT_TRUE(RunUntil([this] { return ShowcaseView(); }, 10));
  EXPECT_EQ(ShownModel(), 0);
  EXPECT_TRUE(SelectShown());
}

// ---- Buying -------------------------------------------------------------------------

TEST_F(GunShopTest, CashEqualToThePriceBuysTheGunForGood) {
  auto& m = EnterGunShop();
  // The amount is added to the 100 the game starts with: 100 + 2900 is exactly the price of 3000,
  // so the purchase must succeed and leave 0.
  game().UpdateCurrencyStatus(2900);
  int gunsBefore = store().GetInt("_TotalGuns", 0);
  Press("OnRightArrowButtonClicked");
  Press("OnBuyButtonClicked");
  EXPECT_EQ(game().Currency, 0);
  EXPECT_FALSE(game().GunsDataList[1]->IsLocked);
  // Buying also selects the gun, with no further press.
  EXPECT_EQ(game().SelectedGunIndex, 1);
  EXPECT_TRUE(SelectShown());
  EXPECT_FALSE(BuyShown());
  EXPECT_EQ(m.CashTextOnGunSelection->text, "0");
  Frames(60);
  EXPECT_EQ(Y(m.NewGunMsg), kBannerShownY);
  EXPECT_FALSE(Shown(m.FreeCoinsPanel));

  BootOnMenuAssets();  // no save on the way out: the purchase was saved when made
  EXPECT_EQ(store().GetInt("Gun2IsLocked", -1), 0);
  EXPECT_EQ(store().GetInt("Curreny", -1), 0);
  EXPECT_EQ(store().GetInt("SelectedGun", -1), 1);
  EXPECT_EQ(store().GetInt("_TotalGuns", 0), gunsBefore + 1);
}

TEST_F(GunShopTest, CashOneBelowThePriceOpensTheFreeCoinsOfferAndChangesNothing) {
  auto& m = EnterGunShop();
  // 100 + 2899 = 2999, one short of the price.
  game().UpdateCurrencyStatus(2899);
  int gunsBefore = store().GetInt("_TotalGuns", 0);
  Press("OnRightArrowButtonClicked");
  Press("OnBuyButtonClicked");
  EXPECT_TRUE(Shown(m.FreeCoinsPanel));
  EXPECT_EQ(game().Currency, 2999);
  EXPECT_TRUE(game().GunsDataList[1]->IsLocked);
  // The key must be absent altogether, not merely say locked.
  EXPECT_FALSE(store().HasKey("Gun2IsLocked"));
  EXPECT_EQ(store().GetInt("_TotalGuns", 0), gunsBefore);
  EXPECT_EQ(game().SelectedGunIndex, 0);
  EXPECT_TRUE(BuyShown());
  Frames(60);
  EXPECT_EQ(Y(m.NewGunMsg), kBannerHiddenY);
  // The free coins offer takes the place of the no-cash banner, so neither banner may slide in.
  EXPECT_EQ(Y(m.NoCash), kBannerHiddenY);
}

// Gun 0 is on show and already owned, so the press makes its sound and must neither charge nor
// open the offer.
TEST_F(GunShopTest, BuyOnAnUnlockedGunOnlyClicks) {
  EnterGunShop();
  int clicks = Clicks();
  Press("OnBuyButtonClicked");
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(game().Currency, 100);
  EXPECT_FALSE(Shown(menu().FreeCoinsPanel));
}

// ---- Select -------------------------------------------------------------------------

TEST_F(GunShopTest, SelectAfterThePlaySequenceGoesStraightToThePaintShop) {
  auto& m = EnterGunShop();
  // The count is compared afterwards to prove that this route does not even request an
  // interstitial.
  int interstitialsBefore = static_cast<int>(engine().Get<TestAdNetwork>().LoadCount(AdFormat::Interstitial));
  Press("OnGunSelectClick");
  EXPECT_TRUE(MenuView());
  Frames(60);
  EXPECT_EQ(X(m.PaintSelectionPanel), kPanelInX);
  EXPECT_EQ(X(m.GunSelectionPanel), kPanelOutX);
  EXPECT_NE(X(m.LoadingPanel), kPanelInX);
  EXPECT_EQ(static_cast<int>(engine().Get<TestAdNetwork>().LoadCount(AdFormat::Interstitial)), interstitialsBefore);
  EXPECT_FALSE(ads().AdMayAppearPanel->ActiveSelf());
}

// Arriving with the next-level button, this trip's first interstitial comes between the shops, once.
TEST_F(GunShopTest, SelectAfterTheNextLevelButtonShowsTheLoadingPanelAndAnInterstitialFirstAndOnlyOnce) {
  StartManagers();
  // Set before the menu loads, because it makes the menu open at the gun shop without the play
  // sequence.
  game().IsNextClick = true;
  auto& m = LoadMenu();
  Frames(60);
  Press("OnGunSelectClick");
  // Cleared by the press itself, which is why the second trip further down gets no interstitial.
  EXPECT_FALSE(game().IsNextClick);
  EXPECT_TRUE(MenuView());
  EXPECT_EQ(m.LoadingFillBar->fillAmount(), 0);
  // Brackets the moment exactly: the big banner is absent after 29 frames and present after the
  // 30th.
  Frames(29);
  EXPECT_FALSE(BigBannerShown());
  Frames(1);
  EXPECT_TRUE(BigBannerShown());
  // 51 fill steps, a last look at the full bar, then the notice while the interstitial is asked for.
  Frames(6 * 51);
  // A step takes 6 frames, so 306 have passed. The bar is full, but the loading panel must stay
  // until the interstitial has been dealt with.
  EXPECT_EQ(m.LoadingFillBar->fillAmount(), 1);
  EXPECT_EQ(X(m.LoadingPanel), kPanelInX);
  EXPECT_TRUE(ads().AdMayAppearPanel->ActiveSelf());
  EXPECT_TRUE(RunUntil([&] { return !BigBannerShown(); }, 2));
  Frames(60);
  EXPECT_EQ(X(m.PaintSelectionPanel), kPanelInX);
  EXPECT_EQ(X(m.LoadingPanel), kPanelOutX);

  Press("OnBackFromPaintSelectionClick");
  EXPECT_TRUE(ShowcaseView());
  Frames(60);
  Press("OnGunSelectClick");
  Frames(60);
  EXPECT_EQ(X(m.PaintSelectionPanel), kPanelInX);
  EXPECT_FALSE(ads().AdMayAppearPanel->ActiveSelf());
}

// The panel slides out for a second after select or back and still takes taps: they change nothing.
TEST_F(GunShopTest, OnceLeftTheShopTakesNoTapsUntilEnteredAgain) {
  auto& m = EnterGunShop();
  Press("OnGunSelectClick");
  int clicks = Clicks();
  // Pressed with no frame since the select, so the gun panel has not begun to slide away. Each
  // handler has to refuse by itself, without even a click sound.
  for (const char* handler : {"OnRightArrowButtonClicked", "OnLeftArrowButtonClicked", "OnBuyButtonClicked",
                              "OnBackFromGunSelectionClick", "OnGunSelectClick"})
    Press(handler);
  EXPECT_EQ(m.SelectedGunIndex, 0);
  EXPECT_TRUE(m.Guns[0]->ActiveSelf());
  EXPECT_FALSE(m.Guns[1]->ActiveSelf());
  EXPECT_EQ(game().SelectedGun, game().GunsDataList[0]);
  EXPECT_EQ(Clicks(), clicks);
  Frames(60);
  // Had the back press been accepted, the main panel would be in place now and not the paint shop.
  EXPECT_EQ(X(m.MainPanel), kPanelOutX);
  EXPECT_EQ(X(m.PaintSelectionPanel), kPanelInX);

  // Back from the paint shop is the way in again.
  Press("OnBackFromPaintSelectionClick");
  // Works straight after the back press, with no frame in between: the shop takes taps from the
  // moment it is entered, not once the slide is over.
  Press("OnRightArrowButtonClicked");
  EXPECT_EQ(m.SelectedGunIndex, 1);
  // Returns to gun 0 before leaving, so that the ignored right press after it would show up as
  // index 1.
  Press("OnLeftArrowButtonClicked");
  Press("OnBackFromGunSelectionClick");
  Press("OnRightArrowButtonClicked");
  EXPECT_EQ(m.SelectedGunIndex, 0);
  Frames(60);
  EXPECT_EQ(X(m.MainPanel), kPanelInX);

  // And so is the play sequence.
  Press("OnPlayClick");
  EXPECT_TRUE(RunUntil([this] { return ShowcaseView(); }, 10));
  Press("OnRightArrowButtonClicked");
  EXPECT_EQ(m.SelectedGunIndex, 1);
}

}  // namespace
}  // namespace hf::test

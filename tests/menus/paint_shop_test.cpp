/*
 * Presses the paint shop's handlers on the real main menu scene and checks what each does to the
 * buttons, the paint material, the cash and the store. A choice lives in the game manager's memory
 * and may colour the material, while a purchase also writes the lock, the cash and the chosen
 * index to the store; several tests hold these two apart. Cash is set after the managers start and
 * before the menu loads, and presses need a loaded menu. Swatch numbers count from 1, stored and
 * selected indexes from 0. The last tests follow the way on to the level panel, where a cross
 * promotion may appear.
 */
#include <string>

#include "advertising/cp_interstitial_ad.h"
#include "menu_fixture.h"

namespace hf::test {
namespace {

// The paint shop on the real main menu scene; paint 1 (Yellow) is free, paint 2 (Red) costs 200.
class PaintShopTest : public MenuFixture {
 protected:
  MainMenu& OpenShop(int cash = 0) {
    StartManagers();
    // The update takes a difference, not a new balance: with 100 in hand, asking for 200 passes
    // 100. A cash of 0 means leaving the starting balance as it is, so this helper cannot set up
    // an empty purse.
    if (cash) game().UpdateCurrencyStatus(cash - game().Currency);
    return LoadMenu();
  }
  Color Paint() { return menu().PaintBallMat->color(); }
  // Takes the number a button passes, from 1; anything outside the list throws instead of reading
  // past it.
  Color Swatch(int n) { return menu().PaintBallImages.at(n - 1)->color; }
  bool SelectShown() { return Shown(menu().PaintSelectButton); }
  bool BuyShown() { return Shown(menu().PaintBuyButton); }
  // Reads the saved value, not the one merely set in this run. A missing key and a value of
  // another type both give nothing, so a check against 0 cannot pass by default.
  std::optional<int> SavedInt(const std::string& key) {
    auto v = store().GetSaved(key);
    if (!v || v->type != PrefType::Int) return std::nullopt;
    return v->i;
  }
  // Clears the flag in the catalog only. No cash is taken and no lock key is written, so the store
  // stays as it was for later checks.
  void UnlockInMemory(int n) { game().PaintsDataList.at(n - 1)->IsLocked = false; }
  CPInterstitialAd& promo() { return *menu().CPInterAd.get(); }
};

TEST_F(PaintShopTest, TheSwatchesAreTenDistinctColoursInCatalogOrder) {
  auto& m = OpenShop();
  ASSERT_EQ(m.PaintBallImages.size(), 10u);
  // Starting b after a compares each pair once, 45 comparisons for ten swatches.
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 10; ++b) EXPECT_NE(Swatch(a), Swatch(b)) << a << " and " << b;
  EXPECT_EQ(Paint(), Swatch(1));  // the material starts in the free paint's colour
}

// One press on a swatch and the expected look of the shop afterwards. The buy button is expected
// to be the opposite of selectShown, and a case that is not coloured must keep the colour of
// swatch 5.
struct ChoiceCase {
  const char* what;
  int swatch;
  bool unlocked;  // made unlocked in memory first
  bool selectShown;
  const char* price;  // shown on the buy button, or "" when it keeps its text
  bool coloured;
};

class PaintChoiceTest : public PaintShopTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Paint 5 is unlocked and applied just before the press under test. A locked paint must then leave
// swatch 5 on the material, which could not be told from a reset if the material still had its
// starting colour.
TEST_P(PaintChoiceTest, ShowsSelectOrBuyAndColoursOnlyUnlockedPaints) {
  const auto& c = GetParam();
  auto& m = OpenShop();
  Press("SetPaintProperties", {"3"});  // a locked paint first, so that its price text is known
  UnlockInMemory(5);
  if (c.unlocked) UnlockInMemory(c.swatch);
  Press("SetPaintProperties", {"5"});  // paint the material with swatch 5
  Press("SetPaintProperties", {std::to_string(c.swatch)});
  EXPECT_EQ(SelectShown(), c.selectShown);
  EXPECT_EQ(BuyShown(), !c.selectShown);
  // An empty price skips the check, as the buy button is hidden in those cases.
  if (*c.price) {
    EXPECT_EQ(m.PaintBuyPriceText->text, c.price);
  }
  EXPECT_EQ(Paint(), c.coloured ? Swatch(c.swatch) : Swatch(5));
  // The index follows the press even when the paint is locked: LockedRed passes 2 and leaves index
  // 1 selected.
  EXPECT_EQ(game().SelectedPaintIndex, c.swatch - 1);
  EXPECT_EQ(m.SelectedPaintIndex, c.swatch - 1);
  EXPECT_EQ(game().SelectedPaint, game().PaintsDataList[c.swatch - 1]);
  // Choosing alone must not write the key; buying does.
  EXPECT_FALSE(store().HasKey("SelectedPaint"));
}

INSTANTIATE_TEST_SUITE_P(PaintShop, PaintChoiceTest,
                         ::testing::Values(ChoiceCase{"Free", 1, false, true, "", true},
                                           ChoiceCase{"LockedRed", 2, false, false, "200", false},
                                           ChoiceCase{"LockedDarkGreen", 10, false, false, "1000", false},
                                           ChoiceCase{"UnlockedOrange", 8, true, true, "", true}),
                         [](const auto& p) { return std::string(p.param.what); });

// 11 and 0 are the nearest numbers outside a catalog of ten. The click sounds for both, so it does
// not depend on the number being valid.
TEST_F(PaintShopTest, ASwatchOutsideTheCatalogChangesNothingButClicks) {
  OpenShop();
  int clicks = Clicks();
  Press("SetPaintProperties", {"11"});
  Press("SetPaintProperties", {"0"});
  EXPECT_TRUE(SelectShown());
  EXPECT_EQ(game().SelectedPaint, nullptr);
  EXPECT_EQ(Clicks(), clicks + 2);
}

// Pins the boundary: 200 in hand against a price of 200 is enough and leaves 0.
TEST_F(PaintShopTest, BuyingWithExactlyThePriceUnlocksStoresAndColours) {
  auto& m = OpenShop(200);
  Press("SetPaintProperties", {"2"});
  Press("OnPaintBuyButtonClicked");
  EXPECT_EQ(game().Currency, 0);
  EXPECT_EQ(SavedInt("Curreny"), 0);
  EXPECT_EQ(SavedInt("RedIsLocked"), 0);
  // The stored value is the index, so paint 2 is saved as 1.
  EXPECT_EQ(SavedInt("SelectedPaint"), 1);
  EXPECT_FALSE(game().PaintsDataList[1]->IsLocked);
  EXPECT_TRUE(SelectShown());
  EXPECT_FALSE(BuyShown());
  EXPECT_EQ(Paint(), Swatch(2));
  EXPECT_EQ(m.CashTextOnPaintSelection->text, "0");
  EXPECT_FALSE(Shown(m.FreeCoinsPanel));
  // A second of frames and one more, enough for the message to finish sliding in.
  Frames(61);
  EXPECT_EQ(Y(m.NewPaintMsg), kBannerShownY);
}

// One coin short of the price. The paint stays selected with its buy button showing, so the player
// can try again after earning cash.
TEST_F(PaintShopTest, ShortCashOpensTheFreeCoinsOfferAndBuysNothing) {
  auto& m = OpenShop(199);
  Press("SetPaintProperties", {"2"});
  Press("OnPaintBuyButtonClicked");
  EXPECT_TRUE(Shown(m.FreeCoinsPanel));
  EXPECT_EQ(game().Currency, 199);
  EXPECT_TRUE(game().PaintsDataList[1]->IsLocked);
  EXPECT_FALSE(store().HasKey("RedIsLocked"));
  EXPECT_TRUE(BuyShown());
}

TEST_F(PaintShopTest, BuyingAnUnlockedPaintOnlyClicks) {
  OpenShop(1000);
  Press("SetPaintProperties", {"1"});
  int clicks = Clicks();
  Press("OnPaintBuyButtonClicked");
  EXPECT_EQ(game().Currency, 1000);
  // With the paint already unlocked the handler stops before it stores a selection as well as
  // before it charges.
  EXPECT_FALSE(store().HasKey("SelectedPaint"));
  EXPECT_EQ(Clicks(), clicks + 1);
}

// Opening the shop leaves SelectedPaint null, so the handler has to cope with a press before any
// choice.
TEST_F(PaintShopTest, BuyWithNoPaintChosenDoesNothing) {
  OpenShop(1000);
  Press("OnPaintBuyButtonClicked");
  EXPECT_EQ(game().Currency, 1000);
}

TEST_F(PaintShopTest, TheBoughtPaintComesBackAfterARestartNotTheLastChosen) {
  OpenShop(300);
  Press("SetPaintProperties", {"2"});
  Press("OnPaintBuyButtonClicked");
  // This choice changes the index in memory to 0 but not the stored 1, which is what the restart
  // must bring back.
  Press("SetPaintProperties", {"1"});
  EXPECT_EQ(game().SelectedPaintIndex, 0);
  // The engine is replaced here, so no reference taken earlier may be used afterwards; game()
  // looks its instance up again.
  RestartOnMenuAssets();
  StartManagers();
  EXPECT_EQ(game().SelectedPaintIndex, 1);
  EXPECT_FALSE(game().PaintsDataList[1]->IsLocked);
}

// A stored index and the swatch whose colour the menu should open with. The first counts from 0
// and the second from 1, so index 7 goes with swatch 8.
struct StoredPaintCase {
  const char* what;
  int storedIndex;
  bool unlocked;  // its lock key holds 0
  int colourOfSwatch;
};

class StoredPaintTest : public PaintShopTest, public ::testing::WithParamInterface<StoredPaintCase> {};

// Read before any frame of the menu: the colour its first frame is drawn with.
TEST_P(StoredPaintTest, ColoursTheMaterialBeforeTheMenusFirstFrame) {
  const auto& c = GetParam();
  // Both keys go in before the managers start, so that they find them as they would after an
  // earlier run.
  store().SetInt("SelectedPaint", c.storedIndex);
  if (c.unlocked) store().SetInt("OrangeIsLocked", 0);
  StartManagers();
  LoadScene("MainMenu");
  EXPECT_EQ(Paint(), Swatch(c.colourOfSwatch));
}

// A locked paint, an index past the ten paints and a negative one all fall back to the free
// paint's colour.
INSTANTIATE_TEST_SUITE_P(PaintShop, StoredPaintTest,
                         ::testing::Values(StoredPaintCase{"Bought", 7, true, 8}, StoredPaintCase{"Free", 0, false, 1},
                                           StoredPaintCase{"StillLocked", 7, false, 1},
                                           StoredPaintCase{"PastTheCatalog", 12, true, 1},
                                           StoredPaintCase{"Negative", -1, true, 1}),
                         [](const auto& p) { return std::string(p.param.what); });

// Coming back to the menu in the same run keeps the last unlocked paint chosen.
TEST_F(PaintShopTest, ALaterVisitKeepsTheColourOfTheLastUnlockedChoice) {
  // The store and the memory end up disagreeing on purpose. Red is bought and stored as index 1,
  // then the free paint is chosen and a locked one pressed. The reloaded menu must show swatch 1,
  // from memory, although the store still says Red.
  OpenShop(300);
  Press("SetPaintProperties", {"2"});
  Press("OnPaintBuyButtonClicked");
  Press("SetPaintProperties", {"1"});
  Press("SetPaintProperties", {"3"});  // locked: leaves the colour
  LoadMenu();
  EXPECT_EQ(Paint(), Swatch(1));
  EXPECT_EQ(SavedInt("SelectedPaint"), 1);
}

TEST_F(PaintShopTest, SetPaintDataCopiesTheStoredIndexAndLeavesTheColour) {
  auto& m = OpenShop();
  game().UpdateSelectedPaintIndex(4);
  // Taken after the index has changed, so the comparison covers the press alone.
  Color before = Paint();
  Press("SetPaintData");
  EXPECT_EQ(m.SelectedPaintIndex, 4);
  EXPECT_EQ(Paint(), before);
}

TEST_F(PaintShopTest, BackGoesToTheGunShopInTheShowcaseView) {
  auto& m = OpenShop();
  Press("OnBackFromPaintSelectionClick");
  Frames(61);
  EXPECT_EQ(X(m.GunSelectionPanel), kPanelInX);
  EXPECT_EQ(X(m.PaintSelectionPanel), kPanelOutX);
  EXPECT_TRUE(ShowcaseView());
}

TEST_F(PaintShopTest, SelectTintsTheLevelButtonsWithThePaint) {
  auto& m = OpenShop();
  // Without this the material would not take swatch 7, and the level buttons would have no new
  // colour to show.
  UnlockInMemory(7);
  Press("SetPaintProperties", {"7"});
  Press("OnPaintSelectionSelectClick");
  Frames(61);
  EXPECT_EQ(X(m.LevelsSelectionPanel), kPanelInX);
  EXPECT_TRUE(Shown(m.LevelsButtons));
  EXPECT_EQ(m.Levels[0]->GetComponent<Image>()->color, Swatch(7));
}

// The two conditions for the cross promotion, and whether pressing select should show it.
struct PromoCase {
  const char* what;
  const char* adRemoved;  // the ads manager writes "No" at its first start
  bool adReady;
  bool shown;
};

class CrossPromotionTest : public PaintShopTest, public ::testing::WithParamInterface<PromoCase> {};

TEST_P(CrossPromotionTest, ShowsOnlyWithAdsOnAndAnAdReady) {
  const auto& c = GetParam();
  auto& m = OpenShop();
  // Written once the menu is open, so the ads manager's first-start value cannot replace it.
  store().SetString("IsAdRemoved", c.adRemoved);
  promo().IsAdLoaded = c.adReady;
  Press("OnPaintSelectionSelectClick");
  EXPECT_EQ(m.IsPopUpAdShown, c.shown);
  EXPECT_EQ(Shown(promo().AdHolder), c.shown);
}

// The value is matched to the letter: "no" blocks the promotion just as "Yes" does.
INSTANTIATE_TEST_SUITE_P(PaintShop, CrossPromotionTest,
                         ::testing::Values(PromoCase{"AdsOnAndReady", "No", true, true},
                                           PromoCase{"NothingReady", "No", false, false},
                                           PromoCase{"AdsRemoved", "Yes", true, false},
                                           PromoCase{"OnlyExactlyNo", "no", true, false}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(PaintShopTest, TheCrossPromotionShowsOncePerVisit) {
  auto& m = OpenShop();
  store().SetString("IsAdRemoved", "No");
  promo().IsAdLoaded = true;
  Press("OnPaintSelectionSelectClick");
  EXPECT_TRUE(m.IsPopUpAdShown);
  promo().OnAdClick();  // the player leaves the ad; it hides
  // Made ready again so that the second press is held back by the visit's own flag and not by the
  // lack of an ad.
  promo().IsAdLoaded = true;
  Press("OnBackFromLevelsClick");
  Press("OnPaintSelectionSelectClick");
  EXPECT_FALSE(Shown(promo().AdHolder));

  LoadMenu();  // a new visit starts over
  store().SetString("IsAdRemoved", "No");
  promo().IsAdLoaded = true;
  Press("OnPaintSelectionSelectClick");
  EXPECT_TRUE(Shown(promo().AdHolder));
}

}  // namespace
}  // namespace hf::test

/*
 * Checks how a level is chosen, both on the main menu's levels panel and on the stand-alone
 * LevelSelection component, and how long the loading sequences take. The helpers write the
 * unlocked levels to the store first, then start the managers and the screen, which preselects the
 * highest open level. Tests then call the button handlers directly and read back the selected
 * level, highlights, locks and completed bands. The sequences are counted in frames at 60 a
 * second, so their lengths are sums of the constants for lead, fill, notice and the wait before a
 * level.
 */
#include "menus/level_selection.h"

#include <ostream>
#include <string>

#include "menu_fixture.h"

namespace hf::test {
namespace {

// Levels 1..n unlocked, as winning levels 1..n-1 leaves the store.
void UnlockLevelsUpTo(PrefStore& store, int n) {
  // A stored 0 means open. Level 1 needs no key, so n = 1 writes nothing and n = 5 writes the keys
  // of levels 2 to 5.
  for (int level = 2; level <= n; ++level) store.SetInt("Level" + std::to_string(level) + "IsLocked", 0);
}

class LevelsPanelTest : public MenuFixture {
 protected:
  // Goes straight from the main panel to the levels: the handler is called by name, so the gun and
  // paint shops need not be passed first.
  MainMenu& EnterLevels(int unlocked) {
    UnlockLevelsUpTo(store(), unlocked);
    auto& m = OpenMenu();
    Press("OnPaintSelectionSelectClick");
    return m;
  }
  Button& LevelButton(int i) { return *menu().Levels[i]->GetComponent<Button>(); }
  bool LockShown(int i) { return menu().Levels[i]->FindChild("Lock")->ActiveSelf(); }
  bool DoneShown(int i) { return menu().Levels[i]->FindChild("Done")->ActiveSelf(); }
  // "1" for each highlight shown, in order.
  std::string Glows() {
    // One string holds the state of all the highlights, so a single comparison shows both that the
    // right one is lit and that the others are dark.
    std::string out;
    for (auto& glow : menu().LevelButtonGlow) out += glow->ActiveSelf() ? '1' : '0';
    return out;
  }
  // The index counts from 0 and must stay below 20, the number of level buttons: GlowAt(2) lights
  // the third.
  static std::string GlowAt(int i) {
    std::string out(20, '0');
    out[i] = '1';
    return out;
  }
};

// ---- Preselection -------------------------------------------------------------------

struct Preselection {
  int unlocked;
  const char* description;
};

std::ostream& operator<<(std::ostream& out, const Preselection& p) { return out << p.unlocked << " unlocked"; }

class PreselectionTest : public LevelsPanelTest, public ::testing::WithParamInterface<Preselection> {};

// Indexes count from 0 and level ids from 1. With 5 unlocked, the index is 4 and the id "5";
// buttons 0 to 4 can be pressed, 5 to 19 show a lock, and 0 to 3 show the completed band.
TEST_P(PreselectionTest, EnteringTheLevelsPanelPreselectsTheHighestUnlockedLevel) {
  auto p = GetParam();
  auto& m = EnterLevels(p.unlocked);
  EXPECT_TRUE(Shown(m.LevelsButtons));
  EXPECT_EQ(m.MaxLevelUnlockedIndex, p.unlocked - 1);
  EXPECT_EQ(game().SelectedLevel->Id, std::to_string(p.unlocked));
  EXPECT_EQ(m.LevelDescriptionText->text, p.description);
  EXPECT_EQ(Glows(), GlowAt(p.unlocked - 1));
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE("level button " + std::to_string(i + 1));
    EXPECT_EQ(LevelButton(i).interactable, i < p.unlocked);
    EXPECT_EQ(LockShown(i), i >= p.unlocked);
    EXPECT_EQ(DoneShown(i), i < p.unlocked - 1) << "completed: the next level is open";
  }
}

// Covers both ends of the range and one value between: with 1 no level is completed, with 20 none
// is locked.
INSTANTIATE_TEST_SUITE_P(Unlocked, PreselectionTest,
                         ::testing::Values(Preselection{1, "one vs one match"}, Preselection{5, "one vs four match"},
                                           Preselection{20, "one vs ten match"}));

TEST_F(LevelsPanelTest, TheLevelButtonsTakeThePaintColourAndEveryHighlightIsResetFirst) {
  auto& m = OpenMenu();
  Color red{1, 0, 0, 1};
  m.PaintBallMat->SetMainColor(red);
  // Every highlight is lit beforehand, so any that the panel failed to reset would show up in the
  // string.
  for (auto& glow : m.LevelButtonGlow) glow->SetActive(true);
  Press("OnPaintSelectionSelectClick");
  for (auto& level : m.Levels) EXPECT_EQ(level->GetComponent<Image>()->color, red);
  EXPECT_EQ(Glows(), GlowAt(0));
}

TEST_F(LevelsPanelTest, ClickingALevelMovesTheHighlightShowsItsDescriptionAndLogsItsId) {
  // Starts with level 5 preselected, so the highlight has to leave one button and reach another.
  auto& m = EnterLevels(5);
  Press("OnLevelButtonClick", {"3"});
  EXPECT_EQ(game().SelectedLevel->Id, "3");
  EXPECT_EQ(Glows(), GlowAt(2));
  EXPECT_EQ(m.LevelDescriptionText->text, game().LevelsDataList[2]->Description);
  EXPECT_EQ(engine().log().Lines().back(), "3");
}

TEST_F(LevelsPanelTest, BackGoesToThePaintShopAndPutsTheButtonsAway) {
  auto& m = EnterLevels(1);
  Frames(60);
  Press("OnBackFromLevelsClick");
  // The buttons go at the press itself, while the panels need the following second to slide into
  // place.
  EXPECT_FALSE(Shown(m.LevelsButtons));
  Frames(60);
  EXPECT_EQ(X(m.PaintSelectionPanel), kPanelInX);
  EXPECT_EQ(X(m.LevelsSelectionPanel), kPanelOutX);
}

// ---- The loading sequences ----------------------------------------------------------

constexpr int kLead = 30;          // 0.5 s before the bar starts
// A step of 0.1 s is 6 frames, which makes the whole fill 306 frames.
constexpr int kFill = 6 * 51;      // 51 steps of 0.1 s, the last one followed by a look at the full bar
constexpr int kNotice = 60;        // the one-second notice when no interstitial can be shown
constexpr int kBeforeLevel = 180;  // 3 s

TEST_F(LevelsPanelTest, PlayReachesTheGunShopAfterTheLeadTheFillAndTheInterstitial) {
  auto& m = OpenMenu();
  // A bar left part full from earlier must be emptied by the press, before the lead has run.
  m.LoadingFillBar->SetFillAmount(0.7f);
  Press("OnPlayClick");
  EXPECT_EQ(m.LoadingFillBar->fillAmount(), 0);
  // Looking one frame before the end of the lead and again at its end pins the start: the banner
  // and the first 0.02 of the bar arrive on frame 30 exactly.
  Frames(kLead - 1);
  EXPECT_FALSE(BigBannerShown());
  EXPECT_EQ(m.LoadingFillBar->fillAmount(), 0);
  Frames(1);
  EXPECT_TRUE(BigBannerShown());
  EXPECT_FLOAT_EQ(m.LoadingFillBar->fillAmount(), 0.02f);
  // Counted from the end of the lead: 306 + 60 + 1 = 367 frames. The single extra frame does not
  // belong to the notice, as it is also there when ads are removed.
  EXPECT_EQ(FramesUntil([this] { return ShowcaseView(); }), kFill + kNotice + 1);
  EXPECT_FALSE(BigBannerShown());
  EXPECT_FALSE(game().IsNextClick);
  Frames(60);
  EXPECT_EQ(X(m.GunSelectionPanel), kPanelInX);
  EXPECT_EQ(X(m.LoadingPanel), kPanelOutX);
}

TEST_F(LevelsPanelTest, WithAdsRemovedBothSequencesStillFillTheBarAndTheInterstitialPassesAtOnce) {
  // The steps of OpenMenu are taken apart here so that the ads flag is stored after the managers
  // start and before the menu loads.
  StartManagers();
  RemoveAds();
  auto& m = LoadMenu();
  Press("OnPlayClick");
  EXPECT_EQ(FramesUntil([this] { return ShowcaseView(); }), kLead + kFill + 1);
  EXPECT_EQ(m.LoadingFillBar->fillAmount(), 1);
  Press("OnPaintSelectionSelectClick");
  Press("LoadLevel");
  // Without the notice the way into the level is 30 + 306 + 1 + 180 = 517 frames. The bar was left
  // full by the first sequence, and the second still takes its full time.
  EXPECT_EQ(FramesUntil([this] { return ActiveScene() == "GamePlay"; }), kLead + kFill + 1 + kBeforeLevel);
}

TEST_F(LevelsPanelTest, PlayOnTheLevelsPanelLoadsTheLevelAfterTheInterstitialAndThreeSeconds) {
  auto& m = EnterLevels(3);
  Frames(60);
  // Read after the levels panel has had a second to settle, so that any later change would come
  // from the press.
  float loadingStart = X(m.LoadingPanel);
  Press("LoadLevel");
  Frames(kLead - 1);
  EXPECT_EQ(X(m.LoadingPanel), loadingStart);  // the levels panel stays up meanwhile
  EXPECT_FALSE(BigBannerShown());
  Frames(1);
  EXPECT_TRUE(BigBannerShown());
  EXPECT_EQ(FramesUntil([this] { return ActiveScene() == "GamePlay"; }), kFill + kNotice + 1 + kBeforeLevel);
  EXPECT_EQ(game().SelectedLevel->Id, "3");
  EXPECT_TRUE(BigBannerShown());  // left showing into the level
}

// A second tap would start a second sequence on the same bar, filling it twice as fast.
TEST_F(LevelsPanelTest, ASecondTapWhileASequenceRunsIsIgnored) {
  auto& m = OpenMenu();
  Press("OnPlayClick");
  Frames(10);
  Press("OnPlayClick");
  // These 20 frames complete the 30 since the first tap. A bar at 0.02 then shows that the second
  // tap neither restarted the lead nor added a step.
  Frames(kLead - 10);
  EXPECT_FLOAT_EQ(m.LoadingFillBar->fillAmount(), 0.02f);
  EXPECT_EQ(FramesUntil([this] { return ShowcaseView(); }), kFill + kNotice + 1);
  // The ignored tap still plays its click.
  EXPECT_EQ(Clicks(), 2);

  Press("OnPaintSelectionSelectClick");
  Press("LoadLevel");
  Press("LoadLevel");
  EXPECT_EQ(FramesUntil([this] { return ActiveScene() == "GamePlay"; }), kLead + kFill + kNotice + 1 + kBeforeLevel);
}

// ---- The stand-alone panel ----------------------------------------------------------

// Three level buttons, as a scene makes them: inactive, not interactable, lock shown,
// the main menu's completed band hidden, each with a white image; the third highlight starts on.
class LevelSelectionTest : public MenuFixture {
 protected:
  // The managers must run before the panel loads, because it shows their cash and levels as it
  // starts.
  LevelSelection& StartPanel(int unlocked) {
    UnlockLevelsUpTo(store(), unlocked);
    StartManagers();
    LoadSceneText(engine(), R"({"objects": [{"name": "Panel", "components": [{"type": "LevelSelection", "fields": {
        "CurrencyText": "./Cash", "Levels": ["./L1", "./L2", "./L3"], "LevelButtonGlow": ["./G1", "./G2", "./G3"]}}],
      "children": [
        {"name": "Cash", "components": [{"type": "Text"}]},
        {"copies": 3, "name": "L{n}", "active": false, "components": [{"type": "Image"},
          {"type": "Button", "fields": {"interactable": false}}],
          "children": [{"name": "Lock"}, {"include": "mainmenu/level_done_band.json"}]},
        {"name": "G1", "active": false}, {"name": "G2", "active": false}, {"name": "G3"}]}]})",
                  "panel", assets_ / "scenes");
    return *world().FindObjectOfType<LevelSelection>(true);
  }
  // Numbers count from 1 here, as in the object names, unlike the indexes of the main menu's
  // helpers.
  SceneObject& Level(int n) { return Object("Panel/L" + std::to_string(n)); }
  bool GlowShown(int n) { return Object("Panel/G" + std::to_string(n)).ActiveSelf(); }
  bool DoneShown(int n) { return Level(n).FindChild("Done")->ActiveSelf(); }
};

TEST_F(LevelSelectionTest, UnlockedButtonsAreActivatedAndTheHighestIsPreselectedWithoutResettingHighlights) {
  auto& panel = StartPanel(2);
  for (int n : {1, 2}) {
    EXPECT_TRUE(Level(n).ActiveSelf());
    EXPECT_TRUE(Level(n).GetComponent<Button>()->interactable);
    EXPECT_FALSE(Level(n).FindChild("Lock")->ActiveSelf());
  }
  EXPECT_FALSE(Level(3).ActiveSelf());
  EXPECT_FALSE(Level(3).GetComponent<Button>()->interactable);
  // ActiveSelf reads the lock's own flag, so it is true even though the button above it is
  // inactive.
  EXPECT_TRUE(Level(3).FindChild("Lock")->ActiveSelf());
  EXPECT_EQ(panel.MaxLevelUnlockedIndex, 1);
  EXPECT_EQ(game().SelectedLevel->Id, "2");
  EXPECT_TRUE(GlowShown(2));
  // The scene lit this highlight and preselection leaves it on, whereas the main menu's panel
  // clears all of them first.
  EXPECT_TRUE(GlowShown(3));
  EXPECT_FALSE(GlowShown(1));
  for (int n : {1, 2, 3}) EXPECT_EQ(Level(n).GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
}

// The same mark as the main menu's level buttons: a level whose next one is open
// has been won; the open level still to play and the locked one show none.
TEST_F(LevelSelectionTest, ACompletedLevelShowsTheMainMenusDoneBand) {
  StartPanel(2);
  EXPECT_TRUE(DoneShown(1));
  EXPECT_FALSE(DoneShown(2));
  EXPECT_FALSE(DoneShown(3));
  EXPECT_EQ(Level(1).FindChild("Done")->FindChild("Text")->GetComponent<Text>()->text, "✓ DONE");
  // The lock is opened both in the store and in the running game's list, where level 3 has index
  // 2. The panel is then asked to look again.
  store().SetInt("Level3IsLocked", 0);
  game().LevelsDataList[2]->IsLocked = false;
  world().FindObjectOfType<LevelSelection>(true)->CheckLevelsStatus();
  EXPECT_TRUE(DoneShown(2));
  EXPECT_FALSE(DoneShown(3)) << "level 4 is still locked";
}

TEST_F(LevelSelectionTest, ItShowsTheStoredCashAndRefreshesItWhenTheCashChanges) {
  store().SetInt("Curreny", 640);
  auto& panel = StartPanel(1);
  EXPECT_EQ(panel.CurrencyText->text, std::to_string(game().Currency));
  game().UpdateCurrencyStatus(60);
  // The panel picks the change up during a frame, not at the call, and lowers the flag when it
  // does.
  Frames(1);
  EXPECT_EQ(panel.CurrencyText->text, std::to_string(store().GetInt("Curreny", 0)));
  EXPECT_FALSE(game().IsCurrencyUpdated);
}

// A click, unlike preselection, puts out every other highlight, including the third one that the
// scene lit.
TEST_F(LevelSelectionTest, ClickingALevelMovesTheHighlightAndLogsItsId) {
  auto& panel = StartPanel(3);
  panel.OnLevelButtonClick(1);
  EXPECT_EQ(game().SelectedLevel->Id, "1");
  EXPECT_TRUE(GlowShown(1));
  EXPECT_FALSE(GlowShown(2));
  EXPECT_FALSE(GlowShown(3));
  EXPECT_EQ(engine().log().Lines().back(), "1");
  EXPECT_EQ(Clicks(), 1);
}

// Whichever screen looks first in a frame takes the one-shot cash notice.
TEST_F(LevelSelectionTest, WithTheMainMenuInTheSameSceneOnlyTheFirstToLookRefreshes) {
  auto& panel = StartPanel(1);
  LoadSceneText(engine(), R"({"include": ["MainMenu.json"], "objects": []})", "menu", assets_ / "scenes");
  // Lets the menu start and show the old cash of 100 before the change.
  Frames(1);
  game().UpdateCurrencyStatus(25);
  Frames(1);
  // The panel was loaded first and takes the notice, showing 100 + 25; the menu then finds none
  // and keeps its old text.
  EXPECT_EQ(panel.CurrencyText->text, "125");
  EXPECT_EQ(menu().CashTextOnMain->text, "100");
}

}  // namespace
}  // namespace hf::test

/*
 * Tests the game's first scene: accepting the privacy policy, the loading bar that follows, and
 * the separate pop-up for the choice of ads. A test either loads the real scene with StartLoading
 * or builds a bare one with StartBareLoading, then accepts or lets time pass. Acceptance starts
 * the bar, which climbs to full, holds and gives way to the main menu; RunToMainMenu measures that
 * trip. Booting again within a test shows which stored values had not been saved.
 */
#include "menus/loading_game.h"

#include <ostream>
#include <string>

#include "menu_fixture.h"
#include "menus/privacy_and_gdpr_panel.h"
#include "platform/links/url_opener.h"

namespace hf::test {
namespace {

// The game's first scene, or a bare loading screen (no managers, so nothing
// saves the store behind the test's back).
class LoadingTest : public MenuFixture {
 protected:
  void StartLoading(bool accepted) {
    if (accepted) store().SetString("IsPrivacyPolicyAccepted", "Yes");
    LoadScene("Loading");
  }
  // to_string writes six decimals, so 0.99 goes into the scene as 0.990000. A start value needing
  // more digits would not come back equal and would spoil the comparison made after the click.
  void StartBareLoading(float fill = 0) {
    Scene(R"({"objects": [
      {"name": "LoadingGame", "components": [{"type": "LoadingGame", "fields": {
        "LoadingPanel": "Panel", "PrivacyPanel": "Privacy", "LoadingFillBar": "Panel/Bar"}}]},
      {"name": "Panel", "active": false, "children": [
        {"name": "Bar", "components": [{"type": "Image", "fields": {"fillAmount": )" +
          std::to_string(fill) + R"(}}]}]},
      {"name": "Privacy"}]})");
  }
  LoadingGame& loading() { return *world().FindObjectOfType<LoadingGame>(true); }
  float Fill() { return loading().LoadingFillBar->fillAmount(); }
  void Accept() { loading().OnPrivacyPolicyAcceptButtonClick(); }

  // Runs until the main menu is the active scene: how many fill steps were taken, and how many frames it took.
  struct Trip {
    int steps = 0;
    int frames = 0;
  };
  Trip RunToMainMenu(float fillAtStart) {
    Trip trip;
    float last = fillAtStart;
    // The scene is checked before Fill looks for the loading object, which need not exist once the
    // menu is active. The limit of 1200 frames, 20 seconds, ends a run that never gets there; the
    // longest case takes 606.
    for (; ActiveScene() != "MainMenu" && trip.frames < 1200; ++trip.frames) {
      if (Fill() != last) ++trip.steps, last = Fill();
      Frames(1);
    }
    return trip;
  }
};

TEST_F(LoadingTest, AFirstStartShowsOnlyThePrivacyPanelAndNothingLoadsUntilAccepted) {
  StartLoading(false);
  Frames(30 * 60);
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_TRUE(Shown("LoadingCanvas/PrivacyPanel"));
  EXPECT_FALSE(Shown("LoadingCanvas/LoadingPanel"));
  EXPECT_EQ(Fill(), 0);
  EXPECT_FALSE(BannerShown(0));
  EXPECT_FALSE(BannerShown(1));
  EXPECT_FALSE(store().HasKey("IsPrivacyPolicyAccepted"));
}

TEST_F(LoadingTest, AStartAfterAcceptanceNeverShowsThePrivacyPanelAndAsksForBannersThreeSecondsIn) {
  StartLoading(true);
  EXPECT_FALSE(Shown("LoadingCanvas/PrivacyPanel"));
  EXPECT_TRUE(Shown("LoadingCanvas/LoadingPanel"));
  // The first step is taken while the scene loads, before the test has run a frame.
  EXPECT_FLOAT_EQ(Fill(), 0.02f);
  Frames(179);
  EXPECT_FALSE(BannerShown(0));
  EXPECT_FALSE(BannerShown(1));
  Frames(1);
  EXPECT_TRUE(BannerShown(0));
  EXPECT_TRUE(BannerShown(1));
  EXPECT_FALSE(Shown("LoadingCanvas/PrivacyPanel"));
}

TEST_F(LoadingTest, AcceptingStoresYesWithoutSavingSoACrashBeforeAnySaveAsksAgain) {
  StartBareLoading();
  Accept();
  EXPECT_EQ(store().GetString("IsPrivacyPolicyAccepted", ""), "Yes");
  EXPECT_TRUE(Shown("Panel"));
  EXPECT_FALSE(Shown("Privacy"));

  // A fresh boot stands in for the crash: it brings back only what was saved, and the Yes was not.
  BootOnMenuAssets();
  EXPECT_FALSE(store().HasKey("IsPrivacyPolicyAccepted"));
  StartLoading(false);
  EXPECT_TRUE(Shown("LoadingCanvas/PrivacyPanel"));
}

TEST_F(LoadingTest, TheTimeScaleIsOneWhateverTheLastSceneLeft) {
  engine().clock().SetTimeScale(0);
  StartLoading(false);
  EXPECT_EQ(engine().clock().TimeScale(), 1);
}

// The bar starts from the scene's fill; 0.02 float steps every 0.1 s, then a 5 s hold.
struct FillCase {
  float start;
  int steps;
};

std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << "from " << c.start; }

class LoadingFillTest : public LoadingTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LoadingFillTest, TheBarFillsInFloatStepsThenHoldsFiveSecondsBeforeTheMenuLoads) {
  auto c = GetParam();
  // The bare scene brings no managers, yet this run goes on into the main menu, so they are
  // started beforehand.
  StartManagers();
  StartBareLoading(c.start);
  Accept();
  float afterClick = Fill();
  // From 0 the click takes one step to 0.02 and the trip counts 50 more, which makes 51 steps in
  // 606 frames. From 1 there is no step at all, only the 300 frames of hold.
  int firstStep = afterClick != c.start ? 1 : 0;  // taken inside the click
  Trip trip = RunToMainMenu(afterClick);
  EXPECT_EQ(firstStep + trip.steps, c.steps);
  // A step every 6 frames and a final look at the full bar, then 300 frames of hold.
  EXPECT_EQ(trip.frames, 6 * c.steps + 300);
}

// From 0.5, 25 steps of 0.02 still fall just short of 1 in float, hence 26; from 0.99 a single
// step is enough.
INSTANTIATE_TEST_SUITE_P(BarStarts, LoadingFillTest,
                         ::testing::Values(FillCase{0, 51}, FillCase{0.5f, 26}, FillCase{0.99f, 1}, FillCase{1, 0}));

TEST_F(LoadingTest, ThePrivacyButtonOpensTheLinksManagersAddressWithoutAClick) {
  StartLoading(false);
  Frames(1);
  loading().OnPrivacyPolicyButtonClick();
  EXPECT_EQ(engine().Get<UrlOpener>().LastOpened(), "https://huefire.example/privacy");
  EXPECT_EQ(Clicks(), 0);
}

// ---- The consent pop-up ------------------------------------------------------------

struct ConsentCase {
  const char* argument;
  const char* stored;
};

std::ostream& operator<<(std::ostream& out, const ConsentCase& c) { return out << '"' << c.argument << '"'; }

// Carries a parameter for the choice cases. The plain tests on the same fixture have none and must
// not call GetParam.
class ConsentTest : public LoadingTest, public ::testing::WithParamInterface<ConsentCase> {
 protected:
  PrivacyAndGdprPanel& consent() { return *world().FindObjectOfType<PrivacyAndGdprPanel>(true); }
};

TEST_P(ConsentTest, OnlyTheExactWordCountsAsRelevantAndEitherChoiceClosesThePopUp) {
  StartLoading(false);
  consent().OpenPrivacyPanel();
  EXPECT_TRUE(Shown("LoadingCanvas/Consent/ConsentPopup"));
  consent().RelevantOrIrrelevantAds(GetParam().argument);
  // The fallback text differs from both choices, so a key that was never written fails the
  // comparison.
  EXPECT_EQ(store().GetString("Gdpr", "missing"), GetParam().stored);
  EXPECT_FALSE(Shown("LoadingCanvas/Consent/ConsentPopup"));
}

INSTANTIATE_TEST_SUITE_P(ConsentChoices, ConsentTest,
                         ::testing::Values(ConsentCase{"ShowRelevant", "ShowRelevant"},
                                           ConsentCase{"ShowIrrelevant", "ShowIrrelevant"},
                                           ConsentCase{"showrelevant", "ShowIrrelevant"},
                                           ConsentCase{"SHOWRELEVANT", "ShowIrrelevant"},
                                           ConsentCase{"", "ShowIrrelevant"}));

TEST_F(ConsentTest, TheChoiceIsNotSaved) {
  StartBareLoading();
  // Added beside the bare loading scene, because the real one brings managers that could save the
  // choice before the reboot.
  Scene(R"({"objects": [{"name": "Consent", "components": [{"type": "PrivacyAndGdprPanel",
    "fields": {"PrivacyAndGdprPanelObj": "./Popup"}}], "children": [{"name": "Popup"}]}]})");
  consent().RelevantOrIrrelevantAds("ShowRelevant");
  BootOnMenuAssets();
  EXPECT_FALSE(store().HasKey("Gdpr"));
}

// Nothing writes "PrivacyLink" into the store, so the pop-up opens the links manager's address instead.
TEST_F(ConsentTest, ThePolicyButtonOpensTheLinksManagersAddressNotAStoredOne) {
  store().SetString("PrivacyLink", "https://elsewhere.example/policy");
  StartLoading(false);
  consent().OpenPrivacyPolicy();
  EXPECT_EQ(engine().Get<UrlOpener>().LastOpened(), "https://huefire.example/privacy");
}

}  // namespace
}  // namespace hf::test

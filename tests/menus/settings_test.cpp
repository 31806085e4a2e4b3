/*
 * Runs the settings panel in a small scene of its own and checks that sound, quality, cash and
 * link buttons reach the right part of the engine. On start the panel reads the store, applies a
 * valid quality and lights the matching highlights; a press applies the choice, updates the
 * highlights and writes the store. Set values and saved values are kept apart, since a crash loses
 * what was not saved. The sound manager is loaded before the panel, and one frame lets the panel
 * start. Sound on is level 0 and sound off is -80.
 */
#include <gtest/gtest.h>

#include "menus/settings.h"
#include "platform/app/application.h"
#include "platform/links/url_opener.h"
#include "platform/store/pref_store.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "state/game_manager.h"
#include "tests/presentation/sound_test_scene.h"

namespace hf::test {
namespace {

using Names = std::vector<std::string>;

// The fields point at the children by relative path, and the helpers below find the same children
// by name, so a renamed child must be changed in all of these places.
constexpr const char* kPanel = R"({"objects": [{"name": "SettingsPanel",
  "components": [{"type": "Settings", "fields": {
    "LowGraphicsGlow": "./Low", "MediumGraphicsGlow": "./Medium", "HighGraphicsGlow": "./High",
    "SoundsOnGlow": "./On", "SoundsOffGlow": "./Off", "CurrencyText": "./Cash"}}],
  "children": [{"name": "Low"}, {"name": "Medium"}, {"name": "High"}, {"name": "On"}, {"name": "Off"},
               {"name": "Cash", "components": [{"type": "Text", "fields": {"text": "-"}}]}]}]})";

// The first scene's managers and a settings panel; every highlight starts active,
// so a step that should leave them alone shows it.
class SettingsTest : public SoundSceneFixture {
 protected:
  // The panel's first frame already applies and shows stored settings, so a test must fill the
  // store before calling this.
  Settings& StartPanel() {
    LoadSoundManager();
    Scene(kPanel);
    Frames(1);
    return *Settings::Instance();
  }
  // Quality highlights low, medium, high, then sound on, off: "010|10" is medium with sound on.
  std::string Highlights() {
    auto on = [&](const char* name) {
      // Reads each highlight's own flag, not whether it is visible on screen. The paths are
      // followed unchecked, so this works only with the kPanel scene.
      return world().FindByPath(std::string("SettingsPanel/") + name)->ActiveSelf() ? '1' : '0';
    };
    return std::string{on("Low"), on("Medium"), on("High"), '|', on("On"), on("Off")};
  }
  void SetAllHighlights(bool on) {
    for (auto* name : {"Low", "Medium", "High", "On", "Off"})
      world().FindByPath(std::string("SettingsPanel/") + name)->SetActive(on);
  }
  void Press(const std::string& handler, std::vector<std::string> args = {}) {
    // A failed assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(Settings::Instance()->CallOperation(handler, args)) << handler;
  }
  int Preset() { return engine().Get<Application>().QualityLevel(); }
  std::string Cash() { return world().FindByPath("SettingsPanel/Cash")->GetComponent<Text>()->text; }
  std::string LastOpened() { return engine().Get<UrlOpener>().LastOpened(); }
};

TEST_F(SettingsTest, NothingStoredShowsSoundOnAndMediumAndSelectsPresetOne) {
  // Starts from another preset, so that ending on 1 proves the panel selected it. The default is
  // applied without being written to the store.
  engine().Get<Application>().SetQualityLevel(2);
  StartPanel();
  EXPECT_EQ(Highlights(), "010|10");
  EXPECT_EQ(Preset(), 1);
  EXPECT_FALSE(engine().store().HasKey("QualityLevel"));
  EXPECT_TRUE(Played().empty());
}

TEST_F(SettingsTest, SoundOffIsWrittenAtOnceAndARestartedGameStartsSilentShowingOff) {
  StartPanel();
  Press("OnSoundsOnOffButtonClick", {"0"});
  EXPECT_EQ(engine().store().GetFloat("SoundVolume"), -80);
  EXPECT_EQ(GameSoundDb(), -80);
  EXPECT_EQ(Highlights(), "010|01");

  // The panel and the sound manager belong to the old game, so both are loaded again. The silence
  // must come from the stored level, without a press.
  RestartGame();
  auto& panel = StartPanel();
  EXPECT_EQ(GameSoundDb(), -80);
  EXPECT_EQ(audio().GainOf(*SoundManager::Instance()->BackgroundLoop.get()), 0);
  EXPECT_EQ(Highlights(), "010|01");
  EXPECT_EQ(&panel, Settings::Instance());
}

// The counterpart of the restart: the press sets the value but does not save it, so after a crash
// the sound is back at level 0 with "on" lit.
TEST_F(SettingsTest, SoundOffIsLostByACrashBeforeAnySave) {
  StartPanel();
  Press("OnSoundsOnOffButtonClick", {"0"});
  CrashGame();
  StartPanel();
  EXPECT_EQ(GameSoundDb(), 0);
  EXPECT_EQ(Highlights(), "010|10");
}

class StoredQualityOutOfRangeTest : public SettingsTest, public ::testing::WithParamInterface<int> {};

// Valid qualities are 0 to 2. Preset 2 is selected beforehand and the three highlights start lit,
// so "111" and 2 mean that nothing was touched; the sound pair is still set as usual.
TEST_P(StoredQualityOutOfRangeTest, ChangesNeitherPresetNorHighlights) {
  engine().store().SetInt("QualityLevel", GetParam());
  engine().Get<Application>().SetQualityLevel(2);
  LoadSoundManager();
  Scene(kPanel);
  Frames(1);
  EXPECT_EQ(Preset(), 2);
  EXPECT_EQ(Highlights(), "111|10");
  Settings::Instance()->SetData();
  EXPECT_EQ(Highlights(), "111|10");
}

// 3 and -1 sit just outside the range, 7 well beyond it.
INSTANTIATE_TEST_SUITE_P(Values, StoredQualityOutOfRangeTest, ::testing::Values(7, 3, -1));

TEST_F(SettingsTest, AStoredLevelOtherThanOnOrOffLeavesTheSoundHighlightsAlone) {
  // -20 is neither on nor off, so both sound highlights stay lit as the scene left them, while the
  // level itself is still applied.
  engine().store().SetFloat("SoundVolume", -20);
  StartPanel();
  EXPECT_EQ(Highlights(), "010|11");
  EXPECT_EQ(GameSoundDb(), -20);
}

TEST_F(SettingsTest, AStoredQualityIsSelectedAndHighlightedWithoutAClick) {
  engine().store().SetInt("QualityLevel", 0);
  engine().store().SetFloat("SoundVolume", -80);
  StartPanel();
  EXPECT_EQ(Preset(), 0);
  EXPECT_EQ(Highlights(), "100|01");
  // Filling the panel again must give the same picture, and neither pass may sound a click.
  Settings::Instance()->SetData();
  EXPECT_EQ(Highlights(), "100|01");
  EXPECT_TRUE(Played().empty());
}

// One quality button, the preset it selects and the expected highlights.
struct QualityCase {
  const char* handler;
  int preset;
  const char* highlights;
};

class QualityChoiceTest : public SettingsTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityChoiceTest, SelectsHighlightsStoresWithoutSavingAndClicks) {
  StartPanel();
  // With all five lit, a choice has to put out the two other qualities, and "11" at the end shows
  // that it left the sound pair alone.
  SetAllHighlights(true);
  Press(GetParam().handler);
  EXPECT_EQ(Preset(), GetParam().preset);
  EXPECT_EQ(Highlights(), GetParam().highlights);
  // The fallback of -1 keeps a missing key from passing as the low preset, which is 0.
  EXPECT_EQ(engine().store().GetInt("QualityLevel", -1), GetParam().preset);
  // The value is set but not yet saved.
  EXPECT_FALSE(engine().store().GetSaved("QualityLevel"));
  EXPECT_EQ(Played(), Names{"ButtonClick"});
}

INSTANTIATE_TEST_SUITE_P(Choices, QualityChoiceTest,
                         ::testing::Values(QualityCase{"OnLowGraphicsButtonClick", 0, "100|11"},
                                           QualityCase{"OnMediumGraphicsButtonClick", 1, "010|11"},
                                           QualityCase{"OnHighGraphicsButtonClick", 2, "001|11"}));

TEST_F(SettingsTest, ChoosingTheSelectedQualityAgainStoresItAgainAndClicks) {
  StartPanel();
  Press("OnMediumGraphicsButtonClick");
  // A planted value that no button writes. Reading 1 afterwards proves that the second press
  // stored its choice again instead of returning early.
  engine().store().SetInt("QualityLevel", 9);
  Press("OnMediumGraphicsButtonClick");
  EXPECT_EQ(engine().store().GetInt("QualityLevel"), 1);
  EXPECT_EQ(Played(), (Names{"ButtonClick", "ButtonClick"}));
}

// The argument a sound button passes, with the highlights and level expected after it.
struct SoundCase {
  const char* arg;
  const char* highlights;
  float level;
};

class SoundChoiceTest : public SettingsTest, public ::testing::WithParamInterface<SoundCase> {};

// Sound starts off with both highlights lit, so "on" and "off" each change something to show.
TEST_P(SoundChoiceTest, OnAndOffApplyAnythingElseOnlyClicks) {
  engine().store().SetFloat("SoundVolume", -80);
  StartPanel();
  SetAllHighlights(true);
  Press("OnSoundsOnOffButtonClick", {GetParam().arg});
  EXPECT_EQ(Highlights(), GetParam().highlights);
  EXPECT_EQ(GameSoundDb(), GetParam().level);
  EXPECT_EQ(engine().store().GetFloat("SoundVolume"), GetParam().level);
  EXPECT_EQ(Played(), Names{"ButtonClick"});
}

// "1" brings the level from -80 to 0. "2" and "-1" keep -80 and leave both highlights lit, yet
// they still click.
INSTANTIATE_TEST_SUITE_P(Arguments, SoundChoiceTest,
                         ::testing::Values(SoundCase{"1", "111|10", 0}, SoundCase{"0", "111|01", -80},
                                           SoundCase{"2", "111|11", -80}, SoundCase{"-1", "111|11", -80}));

// This panel has none of its fields set, so each handler must pass over the missing highlights and
// still apply its choice.
TEST_F(SettingsTest, ChoicesKeepWorkingWhenHighlightsAreMissing) {
  LoadSoundManager();
  Scene(R"({"objects": [{"name": "Bare", "components": [{"type": "Settings"}]}]})");
  Frames(1);
  Press("OnHighGraphicsButtonClick");
  Press("OnSoundsOnOffButtonClick", {"0"});
  EXPECT_EQ(Preset(), 2);
  EXPECT_EQ(GameSoundDb(), -80);
}

TEST_F(SettingsTest, ShowsTheStoredCashAndRefreshesItWhenCashChanges) {
  engine().store().SetInt("Curreny", 250);
  // Loaded after the cash is stored and before the panel starts, so the game manager reads 250 and
  // the panel has it to show.
  LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "game_manager.json");
  StartPanel();
  auto* game = GameManager::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Cash(), std::to_string(engine().store().GetInt("Curreny")));
  game->UpdateCurrencyStatus(500);
  // The change only raises a flag. The panel sees it on its next frame, rewrites the text and
  // clears the flag, which the last check confirms.
  Frames(1);
  EXPECT_EQ(Cash(), std::to_string(engine().store().GetInt("Curreny")));
  EXPECT_FALSE(game->IsCurrencyUpdated);
}

TEST_F(SettingsTest, WithoutTheCashNoticeTheTextIsLeftAlone) {
  LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "game_manager.json");
  StartPanel();
  world().FindByPath("SettingsPanel/Cash")->GetComponent<Text>()->text = "unchanged";
  // Writing to the store directly raises no flag, so the panel has no cause to read the new amount
  // even over two frames.
  engine().store().SetInt("Curreny", 7);
  Frames(2);
  EXPECT_EQ(Cash(), "unchanged");
}

TEST_F(SettingsTest, PrivacyClosesThePanelAndOpensNothing) {
  StartPanel();
  Press("OnPrivacyPolicyButtonClick");
  // The handler hides the panel itself. An empty last address means that no link was opened.
  EXPECT_FALSE(world().FindByPath("SettingsPanel")->ActiveSelf());
  EXPECT_EQ(LastOpened(), "");
  EXPECT_EQ(Played(), Names{"ButtonClick"});
}

TEST_F(SettingsTest, MoreGamesOpensTheDeploymentsDeveloperPageNotTheLinkManagersValue) {
  StartPanel();
  // Gives the link manager a different address, so that the result shows which of the two sources
  // was used.
  FeedbackMoreGamesGenericShareManager::Instance()->DeveloperPageLinkAndroid = "https://other.example/dev";
  Press("OnMoreGamesButtonClick");
  EXPECT_EQ(LastOpened(), engine().config().links.developerPage);
  EXPECT_EQ(Played(), Names{"ButtonClick"});
}

TEST_F(SettingsTest, RateUsOpensTheStorePage) {
  StartPanel();
  Press("OnRateUsButtonClick");
  // The address is put together from two configured parts, the prefix followed by the package
  // name.
  EXPECT_EQ(LastOpened(), engine().config().links.storePagePrefix + engine().config().links.storePackageName);
  EXPECT_EQ(Played(), Names{"ButtonClick"});
}

// Creating a second panel moves the shared instance to it, so code that keeps an earlier pointer
// would go on talking to the old panel.
TEST_F(SettingsTest, InstanceIsTheNewestPanel) {
  auto& first = StartPanel();
  Scene(R"({"objects": [{"name": "Second", "components": [{"type": "Settings"}]}]})");
  EXPECT_NE(Settings::Instance(), &first);
  EXPECT_EQ(&Settings::Instance()->gameObject(), world().FindByPath("Second"));
}

}  // namespace
}  // namespace hf::test

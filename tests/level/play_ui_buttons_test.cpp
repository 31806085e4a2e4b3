// The level screens' buttons, clicked through their scene bindings.
#include "level_fixture.h"
#include "platform/app/application.h"
#include "platform/audio/audio_system.h"
#include "platform/bridge/desktop_java_runtime.h"
#include "platform/bridge/java_bridge.h"
#include "platform/links/url_opener.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "platform/ui/button.h"

namespace hf::test {
namespace {

// A plain char pointer, so a longer path needs std::string on one side of the plus: kPause +
// std::string("/Window/...").
constexpr const char* kPause = "PlayCanvas/PausePanel";

// Clicks go to a Button found by path, and the helpers bring the level to the state in which a
// given panel shows. The ones holding an ASSERT return void, because ASSERT leaves by a bare
// return.
class Buttons : public LevelFixture {
 public:
  // The Button is used without a null check, so the path must name an object that has one.
  void Click(const std::string& path) { Object(path).GetComponent<Button>()->Click(); }
  // Returns with the panel up. It adds nothing to Clicks(), since the pause button plays no
  // ButtonClick.
  void Pause() {
    Click("PlayCanvas/PlayPanel/PauseButton");
    ASSERT_TRUE(RunUntil([&] { return Shown(kPause); }, 3));
  }
  // A fresh player has 200 hit points, so one blow of 200 is enough on whichever level is running.
  void LoseTheLevel() {
    player().TakeDamage(200);
    ASSERT_TRUE(RunUntil([&] { return Shown("PlayCanvas/LevelFailPanel"); }, 3));
  }
  // Takes the enemy count from the level itself, so it wins whichever level was started.
  void WinTheLevel() {
    KillEnemies(level().NoOfEnemies);
    ASSERT_TRUE(RunUntil([&] { return Shown("PlayCanvas/LevelCompletePanel"); }, 3));
  }
  // Counts over the whole list of played sounds and resets nothing, so an exact expectation has to
  // include every click since the engine started.
  int Clicks() {
    auto& played = engine().Get<AudioSystem>().Played();
    return static_cast<int>(std::count(played.begin(), played.end(), "ButtonClick"));
  }
};

TEST_F(Buttons, PauseStopsTimeAndShowsTheStoredCash) {
  StartLevel(2);
  // Written after the level has started, so the panel can show 4321 only by reading the store when
  // pause is pressed.
  engine().store().SetInt("Curreny", 4321);
  Click("PlayCanvas/PlayPanel/PauseButton");
  EXPECT_FALSE(Shown("PlayCanvas/PlayPanel"));
  // Checked before the pause panel is awaited: time stops with the click, and the panel comes up
  // later even though the time scale is 0.
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(TextOf(kPause + std::string("/Window/CurrencyText")), "4321");
  EXPECT_EQ(Clicks(), 0);
  ASSERT_TRUE(RunUntil([&] { return Shown(kPause); }, 3));
  Click(kPause + std::string("/Window/ResumeButton"));
  EXPECT_TRUE(Shown("PlayCanvas/PlayPanel"));
  EXPECT_FALSE(Shown(kPause));
  EXPECT_EQ(TimeScale(), 1);
  // The resume button alone makes this one; the count was still 0 after the pause button.
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(Buttons, PauseShowsTheStoredSettings) {
  // The managers and the level are started apart so that the settings are in the store before the
  // level opens.
  StartManagers();
  engine().store().SetInt("QualityLevel", 2);
  // The value that the sound-off button stores, hence the lit SoundsOffGlow below.
  engine().store().SetFloat("SoundVolume", -80);
  PlayLevel(1);
  Pause();
  std::string window = kPause + std::string("/Window/");
  EXPECT_EQ(engine().Get<Application>().QualityLevel(), 2);
  EXPECT_FALSE(Shown(window + "LowGraphicsGlow"));
  EXPECT_FALSE(Shown(window + "MediumGraphicsGlow"));
  EXPECT_TRUE(Shown(window + "HighGraphicsGlow"));
  EXPECT_FALSE(Shown(window + "SoundsOnGlow"));
  EXPECT_TRUE(Shown(window + "SoundsOffGlow"));
}

// Each press has to move the highlight and, for quality and sound off, write the store as well.
// Low stores quality 0, where the High highlight stands for 2.
TEST_F(Buttons, ThePauseScreensSettingsControlsUseItsHighlights) {
  StartLevel(1);
  Pause();
  std::string window = kPause + std::string("/Window/");
  Click(window + "LowButton");
  EXPECT_TRUE(Shown(window + "LowGraphicsGlow"));
  EXPECT_FALSE(Shown(window + "MediumGraphicsGlow"));
  EXPECT_EQ(engine().store().GetInt("QualityLevel"), 0);
  Click(window + "SoundOffButton");
  EXPECT_TRUE(Shown(window + "SoundsOffGlow"));
  EXPECT_FALSE(Shown(window + "SoundsOnGlow"));
  EXPECT_EQ(engine().store().GetFloat("SoundVolume"), -80);
  Click(window + "SoundOnButton");
  EXPECT_TRUE(Shown(window + "SoundsOnGlow"));
  // Low, sound off and sound on; Pause() contributes none.
  EXPECT_EQ(Clicks(), 3);
}

// The button's name is both the last part of its path and the name of the test case, so it must be
// unique and a valid test name. The address is a std::string because one of them is joined from
// two parts.
struct LinkCase {
  const char* button;
  std::string opened;
};

class LinkButtons : public Buttons, public ::testing::WithParamInterface<LinkCase> {};

// The last sound is checked rather than the number of clicks, so the click must not be followed by
// another sound.
TEST_P(LinkButtons, OpenTheirAddressThenClick) {
  StartLevel(1);
  Pause();
  Click(kPause + std::string("/Window/Links/") + GetParam().button);
  EXPECT_EQ(engine().Get<UrlOpener>().LastOpened(), GetParam().opened);
  EXPECT_EQ(engine().Get<AudioSystem>().Played().back(), "ButtonClick");
}

// The expected addresses are those of a default-constructed configuration, so changing a default
// there changes the expectation too.
const GameConfig::Links kLinks;

INSTANTIATE_TEST_SUITE_P(Links, LinkButtons,
                         ::testing::Values(LinkCase{"PrivacyButton", kLinks.privacyPolicy},
                                           LinkCase{"MoreGamesButton", kLinks.developerPage},
                                           LinkCase{"RateUsButton", kLinks.storePagePrefix + kLinks.storePackageName}),
                         [](const auto& p) { return std::string(p.param.button); });

// Sharing passes through the Java bridge. The cast reaches the desktop runtime, which remembers
// the last request, and the ASSERT ends the test before a null pointer is used.
TEST_F(Buttons, ShareSendsTheShareRequest) {
  StartLevel(1);
  Pause();
  Click(kPause + std::string("/Window/Links/ShareButton"));
  auto* desktop = dynamic_cast<DesktopJavaRuntime*>(&engine().Get<JavaBridge>().runtime());
  ASSERT_NE(desktop, nullptr);
  EXPECT_TRUE(desktop->LastShare().has_value());
  EXPECT_EQ(engine().Get<AudioSystem>().Played().back(), "ButtonClick");
}

// The panel's name also decides how the match ends. The two flags are what the game manager must
// hold after the click: home for the garage button, next for the next-level button, neither for
// replay.
struct ExitCase {
  const char* name;
  const char* panel;
  const char* button;
  const char* scene;
  bool homeClick;
  bool nextClick;
};

class Exits : public Buttons, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exits, RestartTimeAndClearTheEndedMatchBeforeLoading) {
  const auto& c = GetParam();
  StartLevel(1);
  // Made a std::string so that == compares the text; two char pointers would be compared by
  // address.
  if (std::string(c.panel) == "LevelFailPanel")
    LoseTheLevel();
  else
    WinTheLevel();
  Click(std::string("PlayCanvas/") + c.panel + "/Window/" + c.button);
  // From here to the pending load no frame has run, so the click itself must restart time and set
  // the flags. The scene changes one frame later.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(game().IsGameEnded);
  EXPECT_EQ(game().IsHomeClick, c.homeClick);
  EXPECT_EQ(game().IsNextClick, c.nextClick);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(engine().scenes().HasPendingLoad());
  Frames(1);
  EXPECT_EQ(engine().scenes().ActiveScene(), c.scene);
}

// Three buttons on each of two panels. The expected scene and flags depend on the button alone:
// NextAfterWin and NextAfterLoss both want MainMenu with only the next flag set.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Exits,
    ::testing::Values(ExitCase{"ReplayAfterWin", "LevelCompletePanel", "ReplayButton", "GamePlay", false, false},
                      ExitCase{"GarageAfterWin", "LevelCompletePanel", "GarageButton", "MainMenu", true, false},
                      ExitCase{"NextAfterWin", "LevelCompletePanel", "NextLevelButton", "MainMenu", false, true},
                      ExitCase{"ReplayAfterLoss", "LevelFailPanel", "ReplayButton", "GamePlay", false, false},
                      ExitCase{"GarageAfterLoss", "LevelFailPanel", "GarageButton", "MainMenu", true, false},
                      ExitCase{"NextAfterLoss", "LevelFailPanel", "NextLevelButton", "MainMenu", false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Buttons, ReplayAfterALossStartsTheSameLevelWithEveryEnemy) {
  StartLevel(9);
  // Five of the seven enemies, so the level is not won and the count has something to reset.
  KillEnemies(5);
  LoseTheLevel();
  Click("PlayCanvas/LevelFailPanel/Window/ReplayButton");
  Frames(1);
  // SelectedLevel counts from zero, so level 9 is index 8.
  EXPECT_EQ(level().SelectedLevel, 8);
  EXPECT_EQ(level().TotalEnemiesDied, 0);
  EXPECT_EQ(TextOf("PlayCanvas/PlayPanel/LevelDisplay/EnemiesText"), "0/7");
  EXPECT_EQ(LivingEnemies(), 7);
  EXPECT_FLOAT_EQ(player().HitPoints, 200);
  EXPECT_FLOAT_EQ(level().HealthSlider->fillAmount(), 1);
  EXPECT_FALSE(game().IsGameEnded);
  Seconds(1);
  // One second after the reload the clock reads 03:59, so it started again from four minutes and
  // did not carry on.
  EXPECT_EQ(TextOf("PlayCanvas/PlayPanel/LevelDisplay/TimeText"), "03:59");
}

}  // namespace
}  // namespace hf::test

// What a win and a loss carry out: reward, unlock and save before the ad,
// then the result screen once the ad hand-off lets go.
#include "level_fixture.h"
#include "platform/ads/test_ad_network.h"
#include "platform/audio/audio_system.h"
#include "platform/store/pref_store.h"

namespace hf::test {
namespace {

// The level is won the given number of times in a row, and cashGain is the total over all those
// wins. The playedLevels figure counts only wins that unlocked something, so repeats and the last
// level add nothing to it.
struct RewardCase {
  const char* name;
  int level;
  int wins;
  int cashGain;
  const char* nextLockKey;  // nullptr: the last level unlocks nothing
  int playedLevels;
};

class Reward : public LevelFixture, public ::testing::WithParamInterface<RewardCase> {};

// In Level5Again two wins pay 2 x 700 = 1400, but the second finds level 6 already open, so the
// played count and the "Unlocked" log entries stay at 1.
TEST_P(Reward, PaysUnlocksAndCountsTheFirstWinOnly) {
  const auto& c = GetParam();
  StartManagers();
  // Taken after the managers start and before any win, so the gain is measured against whatever
  // the game begins with.
  int cash = game().Currency;
  for (int win = 0; win < c.wins; ++win) {
    PlayLevel(c.level);
    KillEnemies(level().NoOfEnemies);
  }
  auto& store = engine().store();
  // No frame runs between the last kill and these checks: the reward has to be paid and stored
  // within the kill itself, in the game manager and the store alike.
  EXPECT_EQ(game().Currency, cash + c.cashGain);
  EXPECT_EQ(store.GetInt("Curreny"), cash + c.cashGain);
  EXPECT_EQ(store.GetInt("_playedLevels"), c.playedLevels);
  EXPECT_EQ(engine().log().CountEqual(std::to_string(c.level) + "NextLevel"), c.wins);
  EXPECT_EQ(engine().log().CountEqual("Unlocked"), c.playedLevels);
  // The number of the level just won, counted from one, is the index of the next level counted
  // from zero: winning level 5 gives 5, which is level 6.
  EXPECT_EQ(screens().NextLevelIndex, c.level);
  // Also keeps the list lookup below from running with index 20 after the last level.
  if (c.nextLockKey) {
    // The default of 1 means locked, so a key that was never written fails the check.
    EXPECT_EQ(store.GetInt(c.nextLockKey, 1), 0);
    EXPECT_FALSE(game().LevelsDataList[c.level]->IsLocked);
  }
}

INSTANTIATE_TEST_SUITE_P(Wins, Reward,
                         ::testing::Values(RewardCase{"Level1", 1, 1, 500, "Level2IsLocked", 1},
                                           RewardCase{"Level5FirstTime", 5, 1, 700, "Level6IsLocked", 1},
                                           RewardCase{"Level5Again", 5, 2, 1400, "Level6IsLocked", 1},
                                           RewardCase{"Level20", 20, 1, 700, nullptr, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Asks for the keys themselves, because a played count of 0 in the table above does not show
// whether the key was written.
TEST_F(LevelFixture, TheLastLevelWritesNoLockKey) {
  StartLevel(20);
  KillEnemies(10);
  EXPECT_FALSE(engine().store().HasKey("Level21IsLocked"));
  EXPECT_FALSE(engine().store().HasKey("_playedLevels"));
}

TEST_F(LevelFixture, ALossCountsAndPaysNothing) {
  StartLevel(7);
  int cash = game().Currency;
  player().TakeDamage(200);
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 1);
  EXPECT_EQ(game().Currency, cash);
  // With a default of 1 this holds whether the key is absent or still says locked.
  EXPECT_EQ(engine().store().GetInt("Level8IsLocked", 1), 1);
  EXPECT_EQ(engine().Get<AudioSystem>().Played().back(), "Failure");
}

TEST_F(LevelFixture, AWinPlaysTheSuccessSound) {
  StartLevel(1);
  KillEnemies(1);
  EXPECT_EQ(engine().Get<AudioSystem>().Played().back(), "Success");
}

// Gives each test a filled interstitial that stays open until the test closes it, so the time
// between the end of a match and its result screen can be examined.
class HeldAd : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // Set before the managers start, so that the first interstitial they ask for is filled.
    device_.Get<TestAdNetworkSettings>().forcedAnswers[AdFormat::Interstitial] = LoadAnswer::Fill;
    StartManagers();
    Seconds(1);  // the first interstitial is loaded and held
  }
  // Looked up on each call instead of being kept from SetUp.
  FullScreenPresenter& presenter() { return engine().Get<TestAdNetwork>().presenter(); }
};

TEST_F(HeldAd, TheWinScreenWaitsForTheAdToClose) {
  PlayLevel(5);
  KillEnemies(4);
  ASSERT_TRUE(RunUntil([&] { return presenter().Showing().has_value(); }, 3));
  // Long enough to show that no timeout opens the result screen behind the ad; only Close() lets
  // it through.
  Seconds(20);
  EXPECT_FALSE(Shown("PlayCanvas/LevelCompletePanel"));
  presenter().Close();
  Frames(1);
  EXPECT_TRUE(Shown("PlayCanvas/LevelCompletePanel"));
  EXPECT_EQ(TextOf("PlayCanvas/LevelCompletePanel/Window/CashEarnedText"), "700");
  EXPECT_EQ(TimeScale(), 0);
}

// Closing the game while the ad shows loses neither the reward nor the unlock.
TEST_F(HeldAd, TheRewardIsSavedBeforeTheAd) {
  int cash = game().Currency;
  PlayLevel(5);
  KillEnemies(4);
  ASSERT_TRUE(RunUntil([&] { return presenter().Showing().has_value(); }, 3));
  // Boots again with the ad still open, so nothing that waits for Close() has run and the store
  // holds only what was saved earlier.
  BootOnLevelAssets();
  auto& store = engine().store();
  EXPECT_EQ(store.GetInt("Curreny"), cash + 700);
  EXPECT_EQ(store.GetInt("Level6IsLocked", 1), 0);
  EXPECT_EQ(store.GetInt("_playedLevels"), 1);
}

TEST_F(HeldAd, TheLossIsSavedBeforeTheAd) {
  PlayLevel(3);
  player().TakeDamage(200);
  ASSERT_TRUE(RunUntil([&] { return presenter().Showing().has_value(); }, 3));
  // The ad is showing and the result screen is not, yet the loss must already be counted in the
  // store.
  EXPECT_FALSE(Shown("PlayCanvas/LevelFailPanel"));
  BootOnLevelAssets();
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 1);
}

// The act takes the fixture by reference, so its lambdas can use only public members of
// LevelFixture.
struct ScreenCase {
  const char* name;
  std::function<void(LevelFixture&)> act;
  const char* panel;
};

class AdsRemoved : public LevelFixture, public ::testing::WithParamInterface<ScreenCase> {};

// Without ads the screen still does not open inside the call that asks for it. It is hidden right
// after the act and visible one frame later, for all three screens.
TEST_P(AdsRemoved, TheScreenOpensOnTheNextFrame) {
  RemoveAds();
  StartLevel(4);
  GetParam().act(*this);
  EXPECT_FALSE(Shown(GetParam().panel));
  Frames(1);
  EXPECT_TRUE(Shown(GetParam().panel));
}

// The loss deals 199.5, half a point less than the 200 used elsewhere, and must still end the
// level. Pause calls the handler directly, without its button.
INSTANTIATE_TEST_SUITE_P(
    Screens, AdsRemoved,
    ::testing::Values(
        ScreenCase{"Win", [](LevelFixture& f) { f.KillEnemies(4); }, "PlayCanvas/LevelCompletePanel"},
        ScreenCase{"Loss", [](LevelFixture& f) { f.player().TakeDamage(199.5f); }, "PlayCanvas/LevelFailPanel"},
        ScreenCase{"Pause", [](LevelFixture& f) { f.screens().OnPauseButtonClick(); }, "PlayCanvas/PausePanel"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hf::test

// Deciding a match: the win on the exact count, the loss below 2 health or
// at the end of the countdown, and nothing changing once it is decided.
#include "level_fixture.h"
#include "platform/kit/shooter_kit_hooks.h"
#include "platform/store/pref_store.h"

namespace hf::test {
namespace {

// Plays matches in the real level scene, ends them by deaths, damage or time, and reads the
// outcome from the labels, the log, the stored counters and the panels. A win or loss takes effect
// inside the call that causes it, so many checks follow without running a frame. The result panels
// come later, after the notice, and are waited for with RunUntil. Several tests go on hitting or
// killing after the end, since the first outcome has to stand.
constexpr const char* kEnemiesText = "PlayCanvas/PlayPanel/LevelDisplay/EnemiesText";
constexpr const char* kTimeText = "PlayCanvas/PlayPanel/LevelDisplay/TimeText";

int LogCount(Engine& engine, const std::string& line) { return engine.log().CountEqual(line); }

TEST_F(LevelFixture, LevelOneIsWonByItsOnlyEnemy) {
  StartLevel(1);
  EXPECT_EQ(TextOf(kEnemiesText), "0/1");
  KillEnemies(1);
  EXPECT_EQ(TextOf(kEnemiesText), "1/1");
  EXPECT_EQ(LogCount(engine(), "Complete"), 1);
  EXPECT_TRUE(game().IsGameEnded);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_FALSE(Shown("PlayCanvas/PlayPanel"));
}

TEST_F(LevelFixture, OnlyTheLastOfSeveralDeathsWins) {
  StartLevel(5);
  KillEnemies(3);
  EXPECT_EQ(TextOf(kEnemiesText), "3/4");
  EXPECT_EQ(LogCount(engine(), "Complete"), 0);
  EXPECT_FALSE(game().IsGameEnded);
  KillEnemies(1);
  EXPECT_EQ(LogCount(engine(), "Complete"), 1);
}

// The count on screen may run past the total, but the win is logged and the 700 paid only once.
TEST_F(LevelFixture, DeathsInOneFrameBeyondTheCountWinOnce) {
  StartLevel(5);
  int cash = game().Currency;
  KillEnemies(4);
  // All four enemies are dead by now and the kit won't report them again, so the fifth death goes
  // straight to the hook.
  InstalledShooterKitHooks(engine())->EnemyDied();
  EXPECT_EQ(TextOf(kEnemiesText), "5/4");
  EXPECT_EQ(LogCount(engine(), "Complete"), 1);
  EXPECT_EQ(game().Currency, cash + 700);
}

struct HealthCase {
  const char* name;
  float health;
  float fill;
  bool lost;
};

class HealthReport : public LevelFixture, public ::testing::WithParamInterface<HealthCase> {};

// Calls the level manager directly, without the player, so that exact values can be tried. The bar
// shows health divided by 200, so 1.99 gives 0.00995. Exactly 2 is still alive.
TEST_P(HealthReport, MovesTheBarAndLosesOnlyBelowTwo) {
  StartLevel(2);
  level().UpdateHealthSlider(GetParam().health);
  EXPECT_FLOAT_EQ(level().HealthSlider->fillAmount(), GetParam().fill);
  EXPECT_EQ(game().IsGameEnded, GetParam().lost);
  EXPECT_EQ(LogCount(engine(), "LevelFail"), GetParam().lost ? 1 : 0);
  EXPECT_EQ(Shown("PlayCanvas/PlayPanel"), !GetParam().lost);
  EXPECT_EQ(TimeScale(), GetParam().lost ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(HitPoints, HealthReport,
                         ::testing::Values(HealthCase{"Full", 200, 1, false}, HealthCase{"Half", 100, 0.5f, false},
                                           HealthCase{"ExactlyTwo", 2, 0.01f, false},
                                           HealthCase{"JustBelowTwo", 1.99f, 0.00995f, true},
                                           HealthCase{"Nothing", 0, 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The hits leave 100, then 2, then 1.99 points. Only the last is below 2 and loses.
TEST_F(LevelFixture, TheKitsHitsLeaveWhatThePlayerHasLeft) {
  StartLevel(1);
  player().TakeDamage(100);
  EXPECT_FLOAT_EQ(level().HealthSlider->fillAmount(), 0.5f);
  player().TakeDamage(98);
  EXPECT_FALSE(game().IsGameEnded);
  player().TakeDamage(0.01f);
  EXPECT_TRUE(game().IsGameEnded);
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 1);
}

// The first hit leaves 150 of 200, a bar of 0.75. The second would leave 1 point and lose the
// match, but after the win it moves neither the bar nor the game-over count.
TEST_F(LevelFixture, AfterAWinHitsChangeNothing) {
  StartLevel(1);
  player().TakeDamage(50);
  KillEnemies(1);
  player().TakeDamage(149);
  EXPECT_FLOAT_EQ(level().HealthSlider->fillAmount(), 0.75f);
  EXPECT_EQ(LogCount(engine(), "LevelFail"), 0);
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 0);
}

// The first hit leaves 1 point and loses. The bar then has to stay at 1/200, although the next hit
// takes another half point.
TEST_F(LevelFixture, AfterALossHitsChangeNothing) {
  StartLevel(1);
  player().TakeDamage(199);
  player().TakeDamage(0.5f);
  EXPECT_FLOAT_EQ(level().HealthSlider->fillAmount(), 1.0f / 200);
  EXPECT_EQ(LogCount(engine(), "LevelFail"), 1);
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 1);
}

// A lost match stays lost: the last enemy falling afterwards pays nothing and opens no win screen.
TEST_F(LevelFixture, AfterALossTheLastDeathDoesNotWin) {
  StartLevel(4);
  int cash = game().Currency;
  KillEnemies(3);
  player().TakeDamage(199);
  KillEnemies(1);
  EXPECT_EQ(TextOf(kEnemiesText), "4/4");
  EXPECT_EQ(LogCount(engine(), "Complete"), 0);
  EXPECT_EQ(game().Currency, cash);
  // A missing key reads as 1 here, so the check holds as long as the win's unlocking was never
  // stored.
  EXPECT_EQ(engine().store().GetInt("Level5IsLocked", 1), 1);
  ASSERT_TRUE(RunUntil([&] { return Shown("PlayCanvas/LevelFailPanel"); }, 3));
  EXPECT_FALSE(Shown("PlayCanvas/LevelCompletePanel"));
}

TEST_F(LevelFixture, LevelOneIsLostWhenItsHundredSecondsRunOut) {
  StartLevel(1);
  player().Invulnerable = true;  // the enemies take no part in this
  Seconds(99);
  EXPECT_EQ(TextOf(kTimeText), "00:01");
  EXPECT_FALSE(game().IsGameEnded);
  Seconds(1);
  EXPECT_EQ(TextOf(kTimeText), "00:00");
  EXPECT_TRUE(game().IsGameEnded);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 1);
  // The extra seconds show that the countdown has stopped: the label doesn't go below zero and the
  // loss isn't counted twice.
  Seconds(5);
  EXPECT_EQ(TextOf(kTimeText), "00:00");
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 1);
}

TEST_F(LevelFixture, APauseHoldsTheCountdown) {
  StartLevel(1);
  player().Invulnerable = true;  // the enemies take no part in this
  Seconds(10);
  EXPECT_EQ(TextOf(kTimeText), "01:30");
  screens().OnPauseButtonClick();
  ASSERT_TRUE(RunUntil([&] { return Shown("PlayCanvas/PausePanel"); }, 3));
  // The label still shows the value from before the pause, so no tick got through during the
  // notice before the panel either.
  Seconds(30);
  EXPECT_EQ(TextOf(kTimeText), "01:30");
  screens().OnResumeButtonClick();
  Seconds(1);
  EXPECT_EQ(TextOf(kTimeText), "01:29");
}

// The kit reports a death from its own per-frame step, before the frame's routines run.
class DeathDuringUpdate : public Component {
  HF_COMPONENT(DeathDuringUpdate)
 public:
  void Update() override {
    // The check for a dead enemy keeps later frames from killing it again.
    if (auto* enemy = engine().world().FindObjectOfType<FpsEnemy>(); enemy && !enemy->IsDead()) enemy->Die();
  }
};
HF_DEFINE_COMPONENT(DeathDuringUpdate)
void DeathDuringUpdate::Reflect(TypeBuilder<DeathDuringUpdate>&) {}

// 99 seconds and 59 frames are 5999 of the 6000 frames the level lasts, at 60 a second. The next
// frame holds both the death and the last tick, and the death comes first. The win has to stop
// that tick, so the label stays at "00:01".
TEST_F(LevelFixture, AWinInTheFrameOfTheLastTickIsNotLostOnTime) {
  StartLevel(1);
  player().Invulnerable = true;  // the enemies take no part in this
  Seconds(99);
  Frames(59);
  EXPECT_EQ(TextOf(kTimeText), "00:01");
  // Added only now because it kills in the first frame it runs.
  world().CreateObject("LastShot")->AddComponent<DeathDuringUpdate>();
  Frames(1);
  EXPECT_EQ(LogCount(engine(), "Complete"), 1);
  EXPECT_EQ(TextOf(kTimeText), "00:01");
  EXPECT_EQ(engine().store().GetInt("_totalGameOvers"), 0);
  ASSERT_TRUE(RunUntil([&] { return Shown("PlayCanvas/LevelCompletePanel"); }, 3));
  EXPECT_FALSE(Shown("PlayCanvas/LevelFailPanel"));
}

}  // namespace
}  // namespace hf::test

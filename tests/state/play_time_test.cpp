// The play-time routine counts real seconds and saves the store each time.
#include "state/game_manager_fixture.h"

namespace hf::test {
namespace {

class PlayTime : public GameManagerFixture, public ::testing::WithParamInterface<float> {};

// One second of slack allows for where the last frame falls. The fallback of -1 makes a key that
// was never saved fail clearly.
TEST_P(PlayTime, GrowsBySixtyAMinuteWhateverTheTimeScale) {
  StartGame();
  engine().clock().SetTimeScale(GetParam());
  Seconds(60);
  EXPECT_NEAR(SavedInt("_totalTimeInGame").value_or(-1), 60, 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PlayTime, ::testing::Values(0.0f, 0.5f, 1.0f),
                         [](const auto& p) { return "Scale" + std::to_string(static_cast<int>(p.param * 100)); });

// The frame run by StartGame does not count towards the second: 60 more are needed. GetInt also
// sees unsaved values, so an early count would show at frame 59.
TEST_F(PlayTime, CountsEachSecondOnceItIsOver) {
  StartGame();
  engine().clock().SetTimeScale(0);
  Frames(59);
  EXPECT_EQ(engine().store().GetInt("_totalTimeInGame"), 0);
  Frames(1);
  EXPECT_EQ(SavedInt("_totalTimeInGame"), 1);
}

TEST_F(PlayTime, SavesTheStoreEverySecond) {
  StartGame();
  // Start-up has already saved the granted cash, so the difference is compared and not the total.
  int before = engine().store().SaveCount();
  Seconds(5);
  EXPECT_EQ(engine().store().SaveCount() - before, 5);
}

// The second run goes on from the saved 3 and adds 2.
TEST_F(PlayTime, AddsUpOverRuns) {
  StartGame();
  Seconds(3);
  RestartGame();
  Seconds(2);
  EXPECT_EQ(SavedInt("_totalTimeInGame"), 5);
}

}  // namespace
}  // namespace hf::test

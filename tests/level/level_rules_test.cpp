// The arithmetic of a match: arenas, the time label and the health bar.
#include "level/level_rules.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// Checks the match's plain arithmetic without an engine or a scene: which arena a level uses, how
// seconds become a label, and when health means a loss. The arenas go round in threes, so index 3,
// the fourth level, is back in arena 1.
TEST(LevelRules, EveryThirdLevelSharesAnArena) {
  std::string arenas;
  for (int index = 0; index < kLevelCount; ++index) arenas += std::to_string(ArenaIndexFor(index) + 1);
  EXPECT_EQ(arenas, "12312312312312312312");
}

struct TimeCase {
  int seconds;
  const char* label;
};

class TimeLabel : public ::testing::TestWithParam<TimeCase> {};

// Putting minutes and seconds together again must give the input, so no second is lost in the
// split.
TEST_P(TimeLabel, ShowsZeroPaddedMinutesAndSeconds) {
  auto left = SplitMinutes(GetParam().seconds);
  EXPECT_EQ(FormatTimeLeft(left.min, left.sec), GetParam().label);
  EXPECT_EQ(left.min * 60 + left.sec, GetParam().seconds);
}

// Minutes may grow past two digits, as 6005 gives 100 and 5. Seconds stay positive below zero: -1
// splits into -1 minute and 59 seconds.
INSTANTIATE_TEST_SUITE_P(Seconds, TimeLabel,
                         ::testing::Values(TimeCase{99, "01:39"}, TimeCase{339, "05:39"}, TimeCase{179, "02:59"},
                                           TimeCase{7, "00:07"}, TimeCase{0, "00:00"}, TimeCase{60, "01:00"},
                                           TimeCase{600, "10:00"}, TimeCase{6005, "100:05"}, TimeCase{-1, "-01:59"}),
                         [](const auto& p) {
                           int s = p.param.seconds;
                           return s < 0 ? "Minus" + std::to_string(-s) : "S" + std::to_string(s);
                         });

struct HealthCase {
  float health;
  float fill;
  bool lost;
};

class HealthBar : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthBar, DrawsAgainstTwoHundredAndLosesBelowTwo) {
  EXPECT_FLOAT_EQ(HealthBarFill(GetParam().health), GetParam().fill);
  EXPECT_EQ(IsHealthLost(GetParam().health), GetParam().lost);
}

// The fill isn't capped, so 300 points give 1.5.
INSTANTIATE_TEST_SUITE_P(HitPoints, HealthBar,
                         ::testing::Values(HealthCase{200, 1, false}, HealthCase{100, 0.5f, false},
                                           HealthCase{2, 0.01f, false}, HealthCase{1.99f, 0.00995f, true},
                                           HealthCase{0, 0, true}, HealthCase{300, 1.5f, false}));

}  // namespace
}  // namespace hf::test

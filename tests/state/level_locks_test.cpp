// Restoring the level locks at start-up: the second level's key decides
// whether the other keys are read at all.
#include "state/game_manager_fixture.h"

namespace hf::test {
namespace {

// Holds 0, meaning unlocked, for levels 3 to 20 and leaves out the second level's key, so a case
// built on it can show that this one key holds back all the others.
std::map<std::string, int> LevelsFromThreeUnlocked() {
  std::map<std::string, int> keys;
  for (int n = 3; n <= 20; ++n) keys["Level" + std::to_string(n) + "IsLocked"] = 0;
  return keys;
}

// The map comes in by value, so the caller's map stays as it was. An existing key is overwritten
// and a new one added.
std::map<std::string, int> With(std::map<std::string, int> keys, const std::string& key, int value) {
  keys[key] = value;
  return keys;
}

// An empty level1Key means that the first level's key must not have been saved.
struct LevelCase {
  const char* name;
  std::map<std::string, int> keys;
  std::vector<int> unlocked;
  int levelsLockedLines;
  std::optional<int> level1Key;
};

class LevelLocks : public GameManagerFixture, public ::testing::WithParamInterface<LevelCase> {};

// The two branches leave different traces. When the other keys are read, "LevelsLocked" is logged
// once per level, 20 times, and no key is saved for level 1. When they are not, the line is absent
// and Level1IsLocked is saved as 0. Level 1 is unlocked either way.
TEST_P(LevelLocks, FollowTheSecondLevelsKey) {
  StoreInts(GetParam().keys);
  auto& game = StartGame();
  EXPECT_EQ(UnlockedIds(game.LevelsDataList), GetParam().unlocked);
  EXPECT_EQ(LogCount("LevelsLocked"), GetParam().levelsLockedLines);
  EXPECT_EQ(SavedInt("Level1IsLocked"), GetParam().level1Key);
}

// The last case parts two rules: 7 is neither missing nor 1, so the other keys are read and level
// 3 opens, but only 0 unlocks an item, so level 2 itself stays locked.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLocks,
    ::testing::Values(
        LevelCase{"SecondMissingKeepsTheRestLocked", LevelsFromThreeUnlocked(), {1}, 0, 0},
        LevelCase{"SecondLockedKeepsTheRestLocked", With(LevelsFromThreeUnlocked(), "Level2IsLocked", 1), {1}, 0, 0},
        LevelCase{"SecondUnlockedReadsEveryKey",
                  {{"Level2IsLocked", 0}, {"Level9IsLocked", 0}, {"Level5IsLocked", 0}},
                  {1, 2, 5, 9},
                  20,
                  std::nullopt},
        LevelCase{"UnlockedLevelsNeedNotFollowEachOther",
                  {{"Level2IsLocked", 0}, {"Level20IsLocked", 0}, {"Level11IsLocked", 1}},
                  {1, 2, 20},
                  20,
                  std::nullopt},
        LevelCase{"SecondNeitherZeroNorOneStillReadsTheOthers",
                  {{"Level2IsLocked", 7}, {"Level3IsLocked", 0}},
                  {1, 3},
                  20,
                  std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hf::test

// Start-up of the game state: the starting cash, the catalog, the flags and the screen.
#include <optional>

#include "platform/app/application.h"
#include "state/game_manager_fixture.h"

namespace hf::test {
namespace {

using StartUp = GameManagerFixture;

// Everything here comes from an empty store. The first items are unlocked by the catalog, and
// level 1 also gets its key saved because the second level's key is missing.
TEST_F(StartUp, FirstRunGrantsCashAndUnlocksTheFirstOfEachList) {
  auto& game = StartGame();

  EXPECT_EQ(game.Currency, 100);
  EXPECT_EQ(SavedInt("Curreny"), 100);
  EXPECT_TRUE(game.IsCurrencyUpdated);
  EXPECT_EQ(UnlockedIds(game.GunsDataList), std::vector<int>{1});
  EXPECT_EQ(UnlockedIds(game.PaintsDataList), std::vector<int>{1});
  EXPECT_EQ(UnlockedIds(game.LevelsDataList), std::vector<int>{1});
  EXPECT_EQ(SavedInt("Level1IsLocked"), 0);
  EXPECT_EQ(LogCount("set"), 1);
  EXPECT_EQ(LogCount("LevelsLocked"), 0);
  // The first gun is unlocked without a stored key, so start-up counts nothing and the tally is
  // never written.
  EXPECT_FALSE(engine().store().HasKey("_TotalGuns"));
}

// An empty stored value leaves the key out of the store, which is a different case from a stored
// 0.
struct CashCase {
  const char* name;
  std::optional<int> stored;
  int expected;
};

class StartingCash : public GameManagerFixture, public ::testing::WithParamInterface<CashCase> {};

// Missing and 0 both become 100, while -5 stays -5: the test is for zero, not for too little cash.
TEST_P(StartingCash, IsGrantedWheneverTheStoredCashIsExactlyZero) {
  if (GetParam().stored) StoreInts({{"Curreny", *GetParam().stored}});
  auto& game = StartGame();
  EXPECT_EQ(game.Currency, GetParam().expected);
  // The default 12345 matches no expected value, so a missing key can't pass as a right one.
  EXPECT_EQ(engine().store().GetInt("Curreny", 12345), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartingCash,
                         ::testing::Values(CashCase{"Missing", std::nullopt, 100}, CashCase{"Zero", 0, 100},
                                           CashCase{"Some", 40, 40}, CashCase{"Negative", -5, -5},
                                           CashCase{"Hundred", 100, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

// 100 - 100 leaves a saved 0, which start-up can't tell from a fresh store, so it grants the 100
// again.
TEST_F(StartUp, SpendingEverythingAndRestartingGrantsTheStartingCashAgain) {
  StartGame().UpdateCurrencyStatus(-100);
  ASSERT_EQ(SavedInt("Curreny"), 0);

  auto& again = RestartGame();
  EXPECT_EQ(again.Currency, 100);
  EXPECT_EQ(SavedInt("Curreny"), 100);
}

TEST_F(StartUp, ClearsTheSceneFlagsAndSelectionsBeforeRestoring) {
  // With cash in the store no grant is made. A grant would raise IsCurrencyUpdated and hide
  // whether the flag had been cleared.
  StoreInts({{"Curreny", 50}});
  // Loads the scene by hand because the stale values must go in after the load, when Instance is
  // already set, and before the first frame, which clears them. StartGame would do both steps at
  // once.
  LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "game_manager.json");
  auto& game = *GameManager::Instance();
  game.IsGameEnded = true;
  game.IsCurrencyUpdated = true;
  game.SelectedGun = std::make_shared<GunItem>("9", "Stale", false, 0);
  game.SelectedPaint = std::make_shared<PaintItem>("9", "Stale", false, 0);
  game.SelectedLevel = std::make_shared<LevelItem>("9", "Stale", false, 1, 1, 1, "");
  Frames(1);

  EXPECT_FALSE(game.IsGameEnded);
  EXPECT_FALSE(game.IsCurrencyUpdated);
  EXPECT_EQ(game.SelectedGun, nullptr);
  EXPECT_EQ(game.SelectedPaint, nullptr);
  EXPECT_EQ(game.SelectedLevel, nullptr);
}

// Both values are indices from 0, so 2 means the third gun and 7 the eighth paint.
TEST_F(StartUp, RestoresTheSelectedIndices) {
  StoreInts({{"SelectedGun", 2}, {"SelectedPaint", 7}});
  auto& game = StartGame();
  EXPECT_EQ(game.SelectedGunIndex, 2);
  EXPECT_EQ(game.SelectedPaintIndex, 7);
}

struct StoredGunCase {
  const char* name;
  int stored;
  int expected;
};

class StoredGun : public GameManagerFixture, public ::testing::WithParamInterface<StoredGunCase> {};

// A store that names no gun of the catalog starts on the first, as a fresh one does.
TEST_P(StoredGun, OutsideTheCatalogIsTheFirstGun) {
  StoreInts({{"SelectedGun", GetParam().stored}});
  EXPECT_EQ(StartGame().SelectedGunIndex, GetParam().expected);
}

// The catalog has four guns, so indices 0 to 3 are kept. 4 is the first one past the end and
// becomes 0, as does -1.
INSTANTIATE_TEST_SUITE_P(Cases, StoredGun,
                         ::testing::Values(StoredGunCase{"Last", 3, 3}, StoredGunCase{"OnePast", 4, 0},
                                           StoredGunCase{"Seven", 7, 0}, StoredGunCase{"Negative", -1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartUp, KeepsTheScreenAwake) {
  // Checks the setting before the start, so that the test shows a change and not a default.
  ASSERT_NE(engine().Get<Application>().SleepTimeout(), kSleepNever);
  StartGame();
  EXPECT_EQ(engine().Get<Application>().SleepTimeout(), kSleepNever);
}

// Each gun or paint follows its own key, with no key that decides for the rest as the levels have.
// Gun 2 stays locked because its key is 1, and item 1 of each list is open without a key.
TEST_F(StartUp, ItemsWhoseKeyIsZeroAreUnlocked) {
  StoreInts({{"Gun4IsLocked", 0}, {"Gun2IsLocked", 1}, {"PinkIsLocked", 0}, {"RedIsLocked", 0}});
  auto& game = StartGame();
  EXPECT_EQ(UnlockedIds(game.GunsDataList), (std::vector<int>{1, 4}));
  EXPECT_EQ(UnlockedIds(game.PaintsDataList), (std::vector<int>{1, 2, 9}));
}

}  // namespace
}  // namespace hf::test

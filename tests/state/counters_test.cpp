// The tallies kept in the store: each adds one, saves, and reads back through its accessor.
#include <functional>
#include <limits>

#include "state/game_manager_fixture.h"

namespace hf::test {
namespace {

using Counters = GameManagerFixture;

// A stored 0 means unlocked. Each start adds what it finds to the saved tally instead of replacing
// it, so two guns give 2 and then 4, and one paint gives 1 and then 2.
TEST_F(Counters, EveryStartUpCountsTheGunsAndPaintsFoundUnlocked) {
  StoreInts({{"Gun1IsLocked", 0}, {"Gun3IsLocked", 0}, {"RedIsLocked", 0}});
  auto& first = StartGame();
  EXPECT_EQ(first.GetMostGuns(), 2);
  EXPECT_EQ(first.GetMostPaintBalls(), 1);

  auto& second = RestartGame();
  EXPECT_EQ(second.GetMostGuns(), 4);
  EXPECT_EQ(second.GetMostPaintBalls(), 2);
  EXPECT_EQ(SavedInt("_TotalGuns"), 4);
}

// Both updates log under the same label, so only the order and the number tell them apart: 6
// becomes 7 for guns, 1 becomes 2 for paints.
TEST_F(Counters, GunAndPaintTalliesWriteTheirNewCountAfterTotalBikes) {
  StoreInts({{"_TotalGuns", 6}, {"_TotalPaintBalls", 1}});
  auto& game = StartGame();
  game.UpdateTotalGuns();
  game.UpdateTotalPaintBalls();
  auto& lines = engine().log().Lines();
  // With fewer than two lines, size() - 2 would wrap to a huge index, so the test stops here.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Total Bikes7");
  EXPECT_EQ(lines.back(), "Total Bikes2");
}

struct CounterCase {
  const char* name;
  const char* key;
  // Member function pointers fit these two fields because std::function passes its argument as the
  // object to call them on.
  std::function<void(GameManager&)> add;
  std::function<int(GameManager&)> read;
};

class Counter : public GameManagerFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counter, AddsOneSavesAndReadsBack) {
  auto& game = StartGame();
  EXPECT_EQ(GetParam().read(game), 0);
  // Written after the game has started, so 42 comes out only if the update works from the store
  // and not from a number remembered at start.
  StoreInts({{GetParam().key, 41}});
  GetParam().add(game);
  EXPECT_EQ(SavedInt(GetParam().key), 42);
  EXPECT_EQ(GetParam().read(game), 42);
}

// A stored tally at the top of its range (an edited store) stays there: no signed overflow.
TEST_P(Counter, StopsAtTheLargestNumber) {
  auto& game = StartGame();
  StoreInts({{GetParam().key, std::numeric_limits<int32_t>::max()}});
  GetParam().add(game);
  EXPECT_EQ(GetParam().read(game), std::numeric_limits<int32_t>::max());
}

TEST_F(Counters, CashStopsAtTheEndsOfItsRange) {
  auto& game = StartGame();
  game.UpdateCurrencyStatus(std::numeric_limits<int32_t>::max());
  game.UpdateCurrencyStatus(500);
  EXPECT_EQ(game.Currency, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SavedInt("Curreny"), std::numeric_limits<int32_t>::max());
  // Cash is at the maximum here, so the first subtraction only brings it to -1; the second would
  // pass the lower end and has to stop there.
  game.UpdateCurrencyStatus(std::numeric_limits<int32_t>::min());
  game.UpdateCurrencyStatus(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(game.Currency, std::numeric_limits<int32_t>::min());
}

// Every case runs through both Counter tests. The name becomes part of the test's name, so it must
// be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Counter,
    ::testing::Values(CounterCase{"GameOvers", "_totalGameOvers", &GameManager::UpdateTotalGameOvers,
                                  &GameManager::GetTotalGameOvers},
                      CounterCase{"PlayedLevels", "_playedLevels", &GameManager::UpdatePlayedLevels,
                                  &GameManager::GetMaximumLevelNo},
                      CounterCase{"GamePlayTime", "_totalTimeInGame", &GameManager::UpdateTotalGamePlayTime,
                                  &GameManager::GetTotalGamePlayTime},
                      CounterCase{"Guns", "_TotalGuns", &GameManager::UpdateTotalGuns, &GameManager::GetMostGuns},
                      CounterCase{"PaintBalls", "_TotalPaintBalls", &GameManager::UpdateTotalPaintBalls,
                                  &GameManager::GetMostPaintBalls}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Counters, CashChangesAddUpAndRaiseTheCashSignal) {
  auto& game = StartGame();
  // Lowered first, so that the check at the end proves these changes raised it. The sum starts
  // from the 100 a new game holds: 100 + 250 - 30 = 320.
  game.IsCurrencyUpdated = false;
  game.UpdateCurrencyStatus(250);
  game.UpdateCurrencyStatus(-30);
  EXPECT_EQ(game.Currency, 320);
  EXPECT_EQ(game.GetTotalCash(), 320);
  EXPECT_TRUE(game.IsCurrencyUpdated);
}

}  // namespace
}  // namespace hf::test

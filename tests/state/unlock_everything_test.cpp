// UnlockEverything: every lock key 0 and every item unlocked, selections untouched.
#include "state/game_manager_fixture.h"
#include "state/game_utils.h"

namespace hf::test {
namespace {

class UnlockEverything : public GameManagerFixture {
 protected:
  GameManager& StartWithSelections() {
    // Cash of 10 prevents the starting grant, so a later change in cash could come only from the
    // unlocking.
    StoreInts({{"SelectedGun", 2}, {"SelectedPaint", 3}, {"Curreny", 10}});
    auto& game = StartGame();
    // The indices come back from the store, but start-up leaves the selected records empty, so
    // they are set here. Gun and paint match their stored indices, 2 and 3.
    game.SelectedGun = game.GunsDataList[2];
    game.SelectedPaint = game.PaintsDataList[3];
    game.SelectedLevel = game.LevelsDataList[4];
    return game;
  }
};

template <class List>
void ExpectAllUnlocked(PrefStore& store, const List& items) {
  for (auto& item : items) {
    EXPECT_FALSE(item->IsLocked) << item->Name;
    // The default of 1 means locked, so a key that was never written fails here and does not pass
    // as 0.
    EXPECT_EQ(store.GetInt(LockKeyOf(item->Name), 1), 0) << item->Name;
  }
}

TEST_F(UnlockEverything, UnlocksEveryItemInMemoryAndInTheStore) {
  auto& game = StartWithSelections();
  game.UnlockEverything();
  ExpectAllUnlocked(engine().store(), game.GunsDataList);
  ExpectAllUnlocked(engine().store(), game.PaintsDataList);
  ExpectAllUnlocked(engine().store(), game.LevelsDataList);
}

// The pointers are copied first, so the comparison shows that the very same records are still
// selected and that the lists were not built anew. The unchanged 10 shows that unlocking costs
// nothing.
TEST_F(UnlockEverything, LeavesTheSelectionsAsTheyWere) {
  auto& game = StartWithSelections();
  auto gun = game.SelectedGun;
  auto paint = game.SelectedPaint;
  auto level = game.SelectedLevel;
  game.UnlockEverything();
  EXPECT_EQ(game.SelectedGunIndex, 2);
  EXPECT_EQ(game.SelectedPaintIndex, 3);
  EXPECT_EQ(game.SelectedGun, gun);
  EXPECT_EQ(game.SelectedPaint, paint);
  EXPECT_EQ(game.SelectedLevel, level);
  EXPECT_EQ(engine().store().GetInt("SelectedGun"), 2);
  EXPECT_EQ(engine().store().GetInt("SelectedPaint"), 3);
  EXPECT_EQ(game.Currency, 10);
}

// No lock key is stored at the start, so the tallies begin at 0 and no "LevelsLocked" line has
// been logged. The call counts the first gun and paint too, though they were already open, which
// gives 4 and 10.
TEST_F(UnlockEverything, CountsEveryItemAndNamesEachLevel) {
  auto& game = StartWithSelections();
  game.UnlockEverything();
  EXPECT_EQ(game.GetMostGuns(), 4);
  EXPECT_EQ(game.GetMostPaintBalls(), 10);
  EXPECT_EQ(LogCount("LevelsLocked"), 20);
  EXPECT_EQ(LogCount("Level7Unlocked"), 1);
  EXPECT_EQ(LogCount("Level20Unlocked"), 1);
}

TEST_F(UnlockEverything, LevelKeysReachTheDiskWithTheNextPlayTimeSave) {
  auto& game = StartWithSelections();
  game.UnlockEverything();
  // Tests that the optional is empty, not that the value is 0: a saved 0 would count as true and
  // fail.
  EXPECT_FALSE(SavedInt("Level20IsLocked"));
  // One second is enough for the play-time routine to save, and its save takes the whole store
  // with it.
  Seconds(1);
  EXPECT_EQ(SavedInt("Level20IsLocked"), 0);

  // A crash saves nothing, so the keys must already be on disk. All 20 levels open because the
  // second level's key is among them and lets the others be read.
  auto& after = CrashAndStart();
  EXPECT_EQ(UnlockedIds(after.LevelsDataList).size(), 20u);
}

}  // namespace
}  // namespace hf::test

// What GameManager writes: every key with the type of the key table, saved at
// once, and read back by the next run (after an orderly end or a crash).
#include <functional>

#include "state/game_manager_fixture.h"
#include "state/game_utils.h"

namespace hf::test {
namespace {

// The write step runs on a started game, and expected is the value that must then be in the saved
// store.
struct KeyCase {
  const char* key;
  std::function<void(GameManager&)> write;
  int expected;
};

class WrittenKey : public GameManagerFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WrittenKey, IsSavedAsAnInteger) {
  // Cash other than 0 keeps start-up from granting 100, so the cash case gives 5 + 20 = 25.
  StoreInts({{"Curreny", 5}});
  auto& game = StartGame();
  GetParam().write(game);
  // Read straight after the write with no Save in between, so each operation has to save by
  // itself.
  auto saved = engine().store().GetSaved(GetParam().key);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->type, PrefType::Int);
  EXPECT_EQ(saved->i, GetParam().expected);
}

// The tallies start from a missing key, which counts as 0, and so reach 1. The indices and the
// control setting are stored just as passed.
INSTANTIATE_TEST_SUITE_P(
    Keys, WrittenKey,
    ::testing::Values(KeyCase{"Curreny", [](GameManager& g) { g.UpdateCurrencyStatus(20); }, 25},
                      KeyCase{"SelectedGun", [](GameManager& g) { g.UpdateSelectedGunIndex(3); }, 3},
                      KeyCase{"SelectedPaint", [](GameManager& g) { g.UpdateSelectedPaintIndex(9); }, 9},
                      KeyCase{"_totalGameOvers", [](GameManager& g) { g.UpdateTotalGameOvers(); }, 1},
                      KeyCase{"_playedLevels", [](GameManager& g) { g.UpdatePlayedLevels(); }, 1},
                      KeyCase{"_totalTimeInGame", [](GameManager& g) { g.UpdateTotalGamePlayTime(); }, 1},
                      KeyCase{"_TotalGuns", [](GameManager& g) { g.UpdateTotalGuns(); }, 1},
                      KeyCase{"_TotalPaintBalls", [](GameManager& g) { g.UpdateTotalPaintBalls(); }, 1},
                      KeyCase{"PlayerControl", [](GameManager& g) { g.UpdatePlayerControls(2); }, 2}),
    [](const auto& p) {
      // Drops the underscores of the key: _TotalGuns runs as TotalGuns. The shortened names must
      // stay different, as GoogleTest refuses two cases with the same name.
      std::string name;
      for (char c : std::string(p.param.key))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

using StoreKeys = GameManagerFixture;

TEST_F(StoreKeys, EveryLockKeyIsAnInteger) {
  auto& game = StartGame();
  game.UnlockEverything();
  // UnlockEverything leaves level keys unsaved, so they have to be saved here before GetSaved can
  // see them.
  engine().store().Save();
  int keys = 0;
  auto check = [&](const std::string& name) {
    auto saved = engine().store().GetSaved(LockKeyOf(name));
    // A failed ASSERT leaves this lambda alone, so the other items are still checked. The missing
    // key is then not counted, and the total falls short of 34.
    ASSERT_TRUE(saved) << name;
    EXPECT_EQ(saved->type, PrefType::Int) << name;
    ++keys;
  };
  for (auto& g : game.GunsDataList) check(g->Name);
  for (auto& p : game.PaintsDataList) check(p->Name);
  for (auto& l : game.LevelsDataList) check(l->Name);
  EXPECT_EQ(keys, 34);
}

// The key depends on the item's name, so renaming an item in the catalog would leave its old lock
// key unread.
TEST_F(StoreKeys, ALockKeyIsTheNameFollowedByIsLocked) {
  EXPECT_EQ(LockKeyOf("Gun1"), "Gun1IsLocked");
  EXPECT_EQ(LockKeyOf("DarkGreen"), "DarkGreenIsLocked");
  EXPECT_EQ(LockKeyOf("Level20"), "Level20IsLocked");
}

// The parameter picks how the run ends: true is a crash, where nothing is saved on the way out,
// and false an orderly restart.
class NextRun : public GameManagerFixture, public ::testing::WithParamInterface<bool> {
 protected:
  GameManager& NextStart() { return GetParam() ? CrashAndStart() : RestartGame(); }
};

// Most values are saved by the call that changes them, but SetInt changes the store in memory
// only. In the crash case the three lock keys survive because the last call saves the whole store.
TEST_P(NextRun, ReadsBackWhatThisRunWrote) {
  auto& first = StartGame();
  first.UpdateCurrencyStatus(250);
  first.UpdateSelectedGunIndex(2);
  first.UpdateSelectedPaintIndex(4);
  first.UpdateTotalGameOvers();
  engine().store().SetInt("Gun3IsLocked", 0);
  // Needed for the next line to have any effect: without the second level's key, the third level's
  // key would not be read.
  engine().store().SetInt("Level2IsLocked", 0);
  engine().store().SetInt("Level3IsLocked", 0);
  first.UpdateTotalGuns();  // a purchase: the key and the tally go out with this save

  auto& next = NextStart();
  // The empty store granted 100, and 100 + 250 = 350.
  EXPECT_EQ(next.Currency, 350);
  EXPECT_EQ(next.SelectedGunIndex, 2);
  EXPECT_EQ(next.SelectedPaintIndex, 4);
  EXPECT_EQ(next.GetTotalGameOvers(), 1);
  EXPECT_EQ(UnlockedIds(next.GunsDataList), (std::vector<int>{1, 3}));
  EXPECT_EQ(UnlockedIds(next.LevelsDataList), (std::vector<int>{1, 2, 3}));
  // This run saved a tally of 1, and the next start-up finds Gun3's key at 0 and adds one more.
  EXPECT_EQ(next.GetMostGuns(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ends, NextRun, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "AfterACrash" : "AfterAnOrderlyEnd"; });

}  // namespace
}  // namespace hf::test

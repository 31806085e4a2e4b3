// The fixed catalog: sizes, order, first item unlocked, ids and names.
#include <gtest/gtest.h>

#include <set>

#include "state/data_provider.h"
#include "state/item_id.h"

namespace hf {
namespace {

// Reads records through Id, IsLocked and Name alone, so one body serves all three record types.
// ASSERT_EQ leaves just this helper on a wrong size, and the calling test still goes on to its
// next list.
template <class List>
void ExpectCatalogShape(const List& items, size_t size) {
  ASSERT_EQ(items.size(), size);
  for (size_t i = 0; i < items.size(); ++i) {
    // Ids count from 1 while the list counts from 0, so the record at index 3 must carry the
    // number 4. An id that can't be read gives an empty optional, which equals no number and fails
    // here too.
    EXPECT_EQ(ItemIdNumber(items[i]->Id), static_cast<int>(i + 1)) << items[i]->Name;
    EXPECT_EQ(items[i]->IsLocked, i != 0) << items[i]->Name;
  }
}

TEST(Catalog, HoldsFourGunsTenPaintsAndTwentyLevelsWithOnlyTheFirstUnlocked) {
  ExpectCatalogShape(DataProvider::GetVehiclesDataList(), 4);
  ExpectCatalogShape(DataProvider::GetPaintsDataList(), 10);
  ExpectCatalogShape(DataProvider::GetLevelsDataList(), 20);
}

// A set drops repeats while count grows for each record, so one shared name leaves the set smaller
// than the count. Names must differ because the lock key is built from the name alone: two items
// with one name would share one lock.
TEST(Catalog, NamesAreUniqueAcrossTheThreeLists) {
  std::set<std::string> names;
  size_t count = 0;
  auto add = [&](const auto& list) {
    // The comma keeps both steps in the body of the loop, so count rises once per insert.
    for (auto& item : list) names.insert(item->Name), ++count;
  };
  add(DataProvider::GetVehiclesDataList());
  add(DataProvider::GetPaintsDataList());
  add(DataProvider::GetLevelsDataList());
  EXPECT_EQ(names.size(), count);
  // 4 guns, 10 paints and 20 levels make 34. Without this check three empty lists would pass as
  // unique.
  EXPECT_EQ(count, 34u);
}

// Unlocking a record of one list must not show in another. If calls shared records, an unlock
// would outlive the GameManager that made it and leak into the next test of the same process.
TEST(Catalog, EachCallMakesNewRecords) {
  auto first = DataProvider::GetLevelsDataList();
  auto second = DataProvider::GetLevelsDataList();
  first[4]->IsLocked = false;
  EXPECT_NE(first[4], second[4]);
  EXPECT_TRUE(second[4]->IsLocked);
}

TEST(Catalog, GunsCostMoreFurtherDownTheList) {
  std::vector<int> prices;
  for (auto& gun : DataProvider::GetVehiclesDataList()) prices.push_back(gun->Price);
  EXPECT_EQ(prices, (std::vector<int>{0, 3000, 5000, 10000}));
}

// The price follows the place counted from 1: the second paint, index 1, costs 200 and the tenth
// costs 1000. No paint costs 100, as the first is free.
TEST(Catalog, PaintsCostAHundredPerPlaceAfterTheFreeFirst) {
  auto paints = DataProvider::GetPaintsDataList();
  EXPECT_EQ(paints[0]->Price, 0);
  for (size_t i = 1; i < paints.size(); ++i) EXPECT_EQ(paints[i]->Price, 100 * static_cast<int>(i + 1));
}

struct LevelRow {
  int index;
  int enemies;
  int seconds;
  int reward;
  const char* description;
};

class LevelBalance : public ::testing::TestWithParam<LevelRow> {};

// The win count is the record's own, even where the description names another number.
TEST_P(LevelBalance, RowsKeepTheirOwnCounts) {
  // The index counts from 0, so index 2 is the third level. The copy made by auto does not refer
  // into the list, which need not outlive this statement.
  auto level = DataProvider::GetLevelsDataList()[GetParam().index];
  EXPECT_EQ(level->TotalEnemies, GetParam().enemies);
  EXPECT_EQ(level->TimeSeconds, GetParam().seconds);
  EXPECT_EQ(level->MaxReward, GetParam().reward);
  EXPECT_EQ(level->Description, GetParam().description);
}

// The row at index 2 shows the rule: its text says "one vs one match" while its record holds 2
// enemies. The case name adds 1 to the index, so that row runs as Level3.
INSTANTIATE_TEST_SUITE_P(Rows, LevelBalance,
                         ::testing::Values(LevelRow{0, 1, 100, 500, "one vs one match"},
                                           LevelRow{2, 2, 180, 500, "one vs one match"},
                                           LevelRow{3, 4, 200, 600, "one vs four match"},
                                           LevelRow{9, 6, 240, 700, "one vs six match"},
                                           LevelRow{19, 10, 340, 700, "one vs ten match"}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.index + 1); });

// An empty number means the text must be refused.
struct IdCase {
  const char* text;
  std::optional<int> number;
};

class ItemId : public ::testing::TestWithParam<IdCase> {};

// The whole text has to be digits: std::stoi would read "3a" as 3 and " 4" as 4, yet both are
// refused here. 99999999999 is refused because it does not fit a 32-bit int.
TEST_P(ItemId, ReadsPlainDecimalTextOnly) { EXPECT_EQ(ItemIdNumber(GetParam().text), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(Texts, ItemId,
                         ::testing::Values(IdCase{"10", 10}, IdCase{"1", 1}, IdCase{"20", 20}, IdCase{"", std::nullopt},
                                           IdCase{"abc", std::nullopt}, IdCase{"3a", std::nullopt},
                                           IdCase{" 4", std::nullopt}, IdCase{"4.0", std::nullopt},
                                           IdCase{"99999999999", std::nullopt}),
                         [](const auto& p) {
                           // GoogleTest takes letters, digits and underscores in a case name and
                           // refuses an empty one. The prefix names the empty text, and "4.0"
                           // becomes Text_4_0.
                           std::string name = "Text_";
                           for (char c : std::string(p.param.text))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : "_";
                           return name;
                         });

}  // namespace
}  // namespace hf

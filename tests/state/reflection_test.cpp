// The driver and scene files reach GameManager's state through reflection:
// selections and list records by field name.
#include "platform/core/type_info.h"
#include "state/game_manager_fixture.h"

namespace hf::test {
namespace {

// Uses EXPECT_NE because the ASSERT macros can't be used in a function that returns a value. A
// missing field fails the test and gives an empty Value, so the null field is not followed.
Value FieldOf(Reflectable& r, const std::string& name) {
  auto* field = r.Type().FindField(name);
  EXPECT_NE(field, nullptr) << name;
  return field ? field->get(r) : Value();
}

using GameManagerReflection = GameManagerFixture;

// A selection holds a pointer to a record, and reading the field must lead to that record's own
// fields: index 2 is Level3.
TEST_F(GameManagerReflection, ASelectionReadsAsItsRecord) {
  auto& game = StartGame();
  game.SelectedLevel = game.LevelsDataList[2];
  auto* level = FieldOf(game, "SelectedLevel").AsReflectable();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(ToText(FieldOf(*level, "Name")), "Level3");
}

// The list is read as generic values, each of which must again give a reflectable record. The
// second gun is locked because the store is empty.
TEST_F(GameManagerReflection, ListRecordsReadByPosition) {
  auto& game = StartGame();
  auto guns = FieldOf(game, "GunsDataList");
  ASSERT_NE(guns.AsList(), nullptr);
  ASSERT_EQ(guns.AsList()->size(), 4u);
  auto* second = (*guns.AsList())[1].AsReflectable();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*FieldOf(*second, "IsLocked").AsBool(), true);
}

// Compares the whole list, so a field that is added, renamed or moved in GameManager must be
// changed here as well.
TEST_F(GameManagerReflection, FieldsAreInDeclarationOrder) {
  std::vector<std::string> names;
  for (auto& f : GameManager::StaticType().fields) names.push_back(f.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"GunsDataList", "PaintsDataList", "LevelsDataList", "IsCurrencyUpdated",
                                      "Currency", "SelectedGunIndex", "SelectedPaintIndex", "SelectedLevel",
                                      "SelectedGun", "SelectedPaint", "IsGameEnded", "IsHomeClick", "IsNextClick"}));
}

// Arguments arrive as text and are turned into the parameter's type: "25" raises the starting 100
// to 125. An operation without parameters takes no list. The level at index 19, the last one, is
// locked before the call.
TEST_F(GameManagerReflection, OperationsRunByName) {
  auto& game = StartGame();
  EXPECT_TRUE(game.CallOperation("UpdateCurrencyStatus", {"25"}));
  EXPECT_EQ(game.Currency, 125);
  EXPECT_TRUE(game.CallOperation("UnlockEverything"));
  EXPECT_FALSE(game.LevelsDataList[19]->IsLocked);
}

}  // namespace
}  // namespace hf::test

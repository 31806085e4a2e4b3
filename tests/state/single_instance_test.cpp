// GameManager is found, never made; the first one claims the instance, survives
// scene loads, and later copies remove themselves.
#include "state/game_manager_fixture.h"

namespace hf::test {
namespace {

constexpr const char* kSecondManager = R"({"objects": [
  {"name": "Extra", "components": [{"type": "GameManager"}]}]})";

using SingleInstance = GameManagerFixture;

// No scene is loaded. The search comes after the call to Instance, so it would also find a manager
// that the call had made.
TEST_F(SingleInstance, IsNeverMadeWhenNoSceneHoldsOne) {
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(world().FindObjectOfType<GameManager>(), nullptr);
}

// DestroySceneObjects clears the world as a scene change does. The address is compared to show
// that the same manager is still there, not a new one.
TEST_F(SingleInstance, TheFirstManagerClaimsTheInstanceAndSurvivesSceneLoads) {
  auto& game = StartGame();
  EXPECT_TRUE(game.gameObject().SurvivesSceneLoads());
  world().DestroySceneObjects();
  EXPECT_EQ(GameManager::Instance(), &game);
  EXPECT_FALSE(game.IsDestroyed());
}

TEST_F(SingleInstance, ALaterCopyDestroysItsObjectAndTheFirstKeepsItsState) {
  auto& game = StartGame();
  // Start-up clears the selections, so they would be lost if the copy's arrival set the first
  // manager up again.
  game.SelectedLevel = game.LevelsDataList[0];
  game.SelectedGun = game.GunsDataList[0];
  // Copies the pointers. The catalog makes new records on each call, so a list that had been
  // filled again would compare unequal even with the same contents.
  auto guns = game.GunsDataList;

  auto made = Scene(kSecondManager);
  ASSERT_EQ(made.size(), 1u);
  // The copy is marked as destroyed during the load, before a frame has run. The frames that
  // follow let its object leave the world.
  EXPECT_TRUE(made[0]->IsDestroyed());
  Frames(2);

  EXPECT_EQ(GameManager::Instance(), &game);
  EXPECT_EQ(world().FindByPath("Extra"), nullptr);
  EXPECT_EQ(game.GunsDataList, guns);
  EXPECT_EQ(game.SelectedLevel, game.LevelsDataList[0]);
  EXPECT_EQ(game.SelectedGun, game.GunsDataList[0]);
  EXPECT_EQ(LogCount("set"), 1);
}

// Both managers arrive in one load, and the order in the scene decides: the earlier object keeps
// the instance.
TEST_F(SingleInstance, ACopyInTheSameSceneGoesToo) {
  Scene(R"({"objects": [
    {"name": "First", "components": [{"type": "GameManager"}]},
    {"name": "Second", "components": [{"type": "GameManager"}]}]})");
  Frames(1);
  EXPECT_EQ(GameManager::Instance(), world().FindByPath("First")->GetComponent<GameManager>());
  EXPECT_EQ(world().FindByPath("Second"), nullptr);
  EXPECT_EQ(LogCount("set"), 1);
}

// The instance must be empty between the restart and the next scene load, or the new run would
// reach a manager of the old world.
TEST_F(SingleInstance, ARestartStartsClean) {
  StartGame();
  Restart();
  EXPECT_EQ(GameManager::Instance(), nullptr);
  auto& after = StartGame();
  EXPECT_EQ(&after.gameObject().world(), &world());
}

}  // namespace
}  // namespace hf::test

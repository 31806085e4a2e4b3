// The level scene lays out each level's enemies itself, while the catalog says
// how many deaths win it: the two must name the same count, or a level is
// either unwinnable or won with enemies still standing.
#include "kit/fps_enemy.h"
#include "platform/scene/scene_loader.h"
#include "state/data_provider.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

using LevelSceneCatalogTest = EngineFixture;

TEST_F(LevelSceneCatalogTest, EveryLevelStandsTheCatalogsEnemyCountCentredOnTheArena) {
  LoadSceneFile(engine(), AssetDir() / "scenes" / "gameplay" / "levels.json");
  auto catalog = DataProvider::GetLevelsDataList();
  auto* levels = world().FindByPath("Levels");
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->Children().size(), catalog.size());
  ASSERT_EQ(catalog.size(), 20u);
  for (size_t i = 0; i < catalog.size(); ++i) {
    auto* level = world().FindByPath("Levels/Level" + catalog[i]->Id);
    ASSERT_NE(level, nullptr) << catalog[i]->Id;
    int enemies = 0;
    float xSum = 0;
    for (auto* child : level->Children()) {
      if (!child->GetComponent<FpsEnemy>()) continue;
      ++enemies;
      xSum += level->transform().localPosition.x + child->transform().localPosition.x;
    }
    EXPECT_EQ(enemies, catalog[i]->TotalEnemies) << "Level" << catalog[i]->Id;
    // The row's start follows the count: a count changed alone shifts the row off centre.
    EXPECT_NEAR(xSum, 0, 1e-3f) << "Level" << catalog[i]->Id;
  }
}

}  // namespace
}  // namespace hf::test

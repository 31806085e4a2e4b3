#pragma once
// A run of the game with the first scene's GameManager: prepare the store,
// start the game, restart or crash on the same data directory.
#include <map>
#include <string>

#include "state/game_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {

class GameManagerFixture : public EngineFixture {
 protected:
  // Loads the GameManager fragment of the first scene and runs its first frame.
  GameManager& StartGame() {
    LoadSceneFile(engine(), AssetDir() / "scenes" / "parts" / "game_manager.json");
    Frames(1);
    auto* game = GameManager::Instance();
    EXPECT_NE(game, nullptr);
    return *game;
  }
  GameManager& RestartGame() {
    Restart();
    return StartGame();
  }
  // The process dies: nothing is saved on the way out.
  GameManager& CrashAndStart() {
    Boot();
    return StartGame();
  }
  void StoreInts(const std::map<std::string, int>& values) {
    for (auto& [key, value] : values) engine().store().SetInt(key, value);
  }
  std::optional<int> SavedInt(const std::string& key) {
    auto v = engine().store().GetSaved(key);
    if (!v || v->type != PrefType::Int) return std::nullopt;
    return v->i;
  }
  int LogCount(const std::string& line) { return engine().log().CountEqual(line); }
};

template <class List>
std::vector<int> UnlockedIds(const List& items) {
  std::vector<int> ids;
  for (auto& item : items)
    if (!item->IsLocked) ids.push_back(std::stoi(item->Id));
  return ids;
}

}  // namespace hf::test

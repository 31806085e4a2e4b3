#pragma once
// A headless game on a fresh data folder, standing in a level: the loading scene
// runs one frame (the managers come to life), then the level is chosen and
// "GamePlay" loads, as the level-selection path does.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "platform/scene/scene_manager.h"
#include "state/game_manager.h"

namespace hf::bench {

inline std::filesystem::path FreshBenchDir(const std::string& tag) {
  auto dir = std::filesystem::temp_directory_path() / ("huefire-bench-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline SessionOptions BenchSessionOptions(const std::string& tag) {
  SessionOptions o;
  o.dataDir = FreshBenchDir(tag);
  o.assetDir = HF_ASSET_DIR;
  if (const char* env = std::getenv("HF_ASSET_DIR")) o.assetDir = env;
  return o;
}

// Loads level `number` (1-based) with the first gun.
inline void EnterLevel(GameSession& session, int number) {
  session.RunFrame();
  auto* gm = GameManager::Instance();
  gm->SelectedGun = gm->GunsDataList.front();
  gm->SelectedLevel = gm->LevelsDataList.at(number - 1);
  session.engine().scenes().LoadNow("GamePlay");
}

inline bool MatchOver() {
  auto* gm = GameManager::Instance();
  return !gm || gm->IsGameEnded;
}

}  // namespace hf::bench

// The tallies GameManager keeps in the store, and the play-time routine.
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "state/game_manager.h"
#include "state/game_utils.h"

namespace hf {

int GameManager::AddOneTo(const char* key) {
  int next = SaturatingAdd(store().GetInt(key, 0), 1);
  store().SetInt(key, next);
  return next;
}

int GameManager::AddOneAndSave(const char* key) {
  int next = AddOneTo(key);
  store().Save();
  return next;
}

void GameManager::UpdateTotalGameOvers() { AddOneAndSave(GameUtils::TOTAL_GAME_OVERS); }

void GameManager::UpdatePlayedLevels() { AddOneAndSave(GameUtils::PLAYED_LEVELS); }

void GameManager::UpdateTotalGuns() {
  int total = AddOneAndSave(GameUtils::TOTAL_GUNS);
  engine().log().Write("Total Bikes" + std::to_string(total));
}

void GameManager::UpdateTotalPaintBalls() {
  int total = AddOneAndSave(GameUtils::TOTAL_PAINTBALLS);
  engine().log().Write("Total Bikes" + std::to_string(total));
}

// The one save that may finish in the background: it comes every second, and a kill
// loses at most that second, so no frame waits for its flush.
void GameManager::UpdateTotalGamePlayTime() {
  AddOneTo(GameUtils::TOTAL_TIME_IN_GAME);
  store().SaveInBackground();
}

int GameManager::GetTotalGameOvers() { return store().GetInt(GameUtils::TOTAL_GAME_OVERS, 0); }
int GameManager::GetTotalCash() { return store().GetInt(GameUtils::TAG_CURRENCY, 0); }
int GameManager::GetMostGuns() { return store().GetInt(GameUtils::TOTAL_GUNS, 0); }
int GameManager::GetMostPaintBalls() { return store().GetInt(GameUtils::TOTAL_PAINTBALLS, 0); }
int GameManager::GetMaximumLevelNo() { return store().GetInt(GameUtils::PLAYED_LEVELS, 0); }
int GameManager::GetTotalGamePlayTime() { return store().GetInt(GameUtils::TOTAL_TIME_IN_GAME, 0); }

// Real time, so it keeps counting while a level is paused; it is also the save
// that carries unsaved writes (UnlockEverything's level keys) to disk.
Routine GameManager::GamePlayTime() {
  for (;;) {
    co_await WaitRealSeconds(1);
    UpdateTotalGamePlayTime();
  }
}

}  // namespace hf

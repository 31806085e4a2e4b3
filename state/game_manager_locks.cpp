// Restoring and granting the lock states of guns, paints and levels.
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "state/game_manager.h"
#include "state/game_utils.h"

namespace hf {

namespace {

constexpr int kLocked = 1;
constexpr int kUnlocked = 0;

template <class List, class OnUnlocked>
void RestoreLocks(PrefStore& store, List& items, OnUnlocked onUnlocked) {
  for (auto& item : items) {
    if (store.GetInt(LockKeyOf(item->Name), kLocked) != kUnlocked) continue;
    item->IsLocked = false;
    onUnlocked();
  }
}

template <class List, class OnUnlocked>
void UnlockAll(PrefStore& store, List& items, OnUnlocked onUnlocked) {
  for (auto& item : items) {
    auto key = LockKeyOf(item->Name);
    store.SetInt(key, kUnlocked);
    if (store.GetInt(key, kLocked) != kUnlocked) continue;
    item->IsLocked = false;
    onUnlocked();
  }
}

}  // namespace

void GameManager::SetSavedStates() {
  Currency = store().GetInt(GameUtils::TAG_CURRENCY, 0);
  SelectedGunIndex = store().GetInt(GameUtils::SELECTED_GUN, 0);
  // A damaged or foreign store may name no gun of the catalog: start on the first, as a fresh store does.
  if (SelectedGunIndex < 0 || SelectedGunIndex >= static_cast<int>(GunsDataList.size())) SelectedGunIndex = 0;
  SelectedPaintIndex = store().GetInt(GameUtils::SELECTED_PAINT, 0);
  // Every start-up with no cash grants the starting cash again, not only the first.
  if (Currency == 0) UpdateCurrencyStatus(GameUtils::START_CURRENCY);
  engine().log().Write("set");
  RestoreLocks(store(), GunsDataList, [this] { UpdateTotalGuns(); });
  RestoreLocks(store(), PaintsDataList, [this] { UpdateTotalPaintBalls(); });
  RestoreLevelLocks();
}

// Until the second level is unlocked the others keep their catalog flags,
// whatever their keys say; the first level's key is written unlocked.
void GameManager::RestoreLevelLocks() {
  if (LevelsDataList.size() < 2) return;
  if (store().GetInt(LockKeyOf(LevelsDataList[1]->Name), kLocked) == kLocked) {
    StoreAndSave(LockKeyOf(LevelsDataList[0]->Name), kUnlocked);
    return;
  }
  for (auto& level : LevelsDataList) {
    int lock = store().GetInt(LockKeyOf(level->Name), kLocked);
    engine().log().Write("LevelsLocked");
    if (lock == kUnlocked) level->IsLocked = false;
  }
}

// No save of its own: the level keys reach the disk with the next save (the
// play-time routine's, within a second).
void GameManager::UnlockEverything() {
  UnlockAll(store(), GunsDataList, [this] { UpdateTotalGuns(); });
  UnlockAll(store(), PaintsDataList, [this] { UpdateTotalPaintBalls(); });
  UnlockAllLevels();
}

void GameManager::UnlockAllLevels() {
  for (auto& level : LevelsDataList) {
    auto key = LockKeyOf(level->Name);
    store().SetInt(key, kUnlocked);
    int lock = store().GetInt(key, kLocked);
    engine().log().Write("LevelsLocked");
    if (lock != kUnlocked) continue;
    level->IsLocked = false;
    engine().log().Write(level->Name + "Unlocked");
  }
}

}  // namespace hf

/*
 * Keeps one GameManager for the run and writes its changes through to the store. Awake settles
 * which copy stays; Start then clears the selections, builds the catalog, restores saved state
 * over it and starts the play-time routine. The setters shown here go through StoreAndSave, so the
 * field and the stored value change together.
 */
#include "state/game_manager.h"

#include "platform/app/application.h"
#include "platform/core/single_instance.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "state/game_utils.h"
#include "state/look_settings.h"

namespace hf {

HF_DEFINE_COMPONENT(GameManager)

Ref<GameManager> GameManager::_instance;

void GameManager::Reflect(TypeBuilder<GameManager>& t) {
  HF_FIELD(t, GunsDataList);
  HF_FIELD(t, PaintsDataList);
  HF_FIELD(t, LevelsDataList);
  HF_FIELD(t, IsCurrencyUpdated);
  HF_FIELD(t, Currency);
  HF_FIELD(t, SelectedGunIndex);
  HF_FIELD(t, SelectedPaintIndex);
  HF_FIELD(t, SelectedLevel);
  HF_FIELD(t, SelectedGun);
  HF_FIELD(t, SelectedPaint);
  HF_FIELD(t, IsGameEnded);
  HF_FIELD(t, IsHomeClick);
  HF_FIELD(t, IsNextClick);
  HF_METHOD(t, UpdateCurrencyStatus);
  HF_METHOD(t, UpdateSelectedGunIndex);
  HF_METHOD(t, UpdateSelectedPaintIndex);
  HF_METHOD(t, UpdateTotalGameOvers);
  HF_METHOD(t, UpdatePlayedLevels);
  HF_METHOD(t, UpdateTotalGuns);
  HF_METHOD(t, UpdateTotalPaintBalls);
  HF_METHOD(t, UpdateTotalGamePlayTime);
  HF_METHOD(t, UpdatePlayerControls);
  HF_METHOD(t, UnlockEverything);
  HF_METHOD(t, GetTotalGameOvers);
  HF_METHOD(t, GetTotalCash);
  HF_METHOD(t, GetMostGuns);
  HF_METHOD(t, GetMostPaintBalls);
  HF_METHOD(t, GetMaximumLevelNo);
  HF_METHOD(t, GetTotalGamePlayTime);
  HF_METHOD(t, SetData);
  HF_METHOD(t, SetSavedStates);
  HF_ROUTINE(t, GamePlayTime);
}

GameManager* GameManager::Instance() { return FindAndClaim(_instance, RunningWorld()); }

// A later scene's copy removes itself before it does anything else.
void GameManager::Awake() { ClaimOrDestroy(_instance, *this); }

void GameManager::Start() {
  IsGameEnded = false;
  IsCurrencyUpdated = false;
  // These pointers share ownership of catalog records, so left set they would keep old records
  // alive after SetData replaces the lists.
  SelectedGun.reset();
  SelectedPaint.reset();
  SelectedLevel.reset();
  // Must come before SetSavedStates: SetData fills the lists with new records, and anything
  // restored into the earlier ones would be lost.
  SetData();
  SetSavedStates();
  ApplyStoredLookSettings(engine());
  StartRoutine("GamePlayTime");
}

void GameManager::SetData() {
  GunsDataList = DataProvider::GetVehiclesDataList();
  PaintsDataList = DataProvider::GetPaintsDataList();
  LevelsDataList = DataProvider::GetLevelsDataList();
  engine().Get<Application>().SetSleepTimeout(kSleepNever);
}

PrefStore& GameManager::store() const { return engine().store(); }

// Save covers the store's other pending values too, such as a sound level or quality preset set
// without a save.
void GameManager::StoreAndSave(std::string_view key, int value) {
  store().SetInt(key, value);
  store().Save();
}

// The value is a change, not a new total: with Currency at 500, -200 stores 300.
void GameManager::UpdateCurrencyStatus(int value) {
  Currency = SaturatingAdd(Currency, value);
  StoreAndSave(GameUtils::TAG_CURRENCY, Currency);
  // Raised once the field and the store hold the new total, so a label that sees it reads the
  // right amount.
  IsCurrencyUpdated = true;
}

// Only the index changes; SelectedGun keeps its record.
void GameManager::UpdateSelectedGunIndex(int index) {
  SelectedGunIndex = index;
  StoreAndSave(GameUtils::SELECTED_GUN, index);
}

void GameManager::UpdateSelectedPaintIndex(int index) {
  SelectedPaintIndex = index;
  StoreAndSave(GameUtils::SELECTED_PAINT, index);
}

void GameManager::UpdatePlayerControls(int value) { StoreAndSave(GameUtils::PLAYER_CONTROL, value); }

}  // namespace hf

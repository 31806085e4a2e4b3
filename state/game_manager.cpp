#include "state/game_manager.h"

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/single_instance.h"
#include "platform/store/pref_store.h"
#include "state/game_utils.h"
#include "state/look_settings.h"

namespace hf {

HF_DEFINE_COMPONENT(GameManager)

Ref<GameManager> GameManager::_instance;

void GameManager::Reflect(TypeBuilder<GameManager>& t) {
  t.Field("GunsDataList", &GameManager::GunsDataList);
  t.Field("PaintsDataList", &GameManager::PaintsDataList);
  t.Field("LevelsDataList", &GameManager::LevelsDataList);
  t.Field("IsCurrencyUpdated", &GameManager::IsCurrencyUpdated);
  t.Field("Currency", &GameManager::Currency);
  t.Field("SelectedGunIndex", &GameManager::SelectedGunIndex);
  t.Field("SelectedPaintIndex", &GameManager::SelectedPaintIndex);
  t.Field("SelectedLevel", &GameManager::SelectedLevel);
  t.Field("SelectedGun", &GameManager::SelectedGun);
  t.Field("SelectedPaint", &GameManager::SelectedPaint);
  t.Field("IsGameEnded", &GameManager::IsGameEnded);
  t.Field("IsHomeClick", &GameManager::IsHomeClick);
  t.Field("IsNextClick", &GameManager::IsNextClick);
  t.Method("UpdateCurrencyStatus", &GameManager::UpdateCurrencyStatus);
  t.Method("UpdateSelectedGunIndex", &GameManager::UpdateSelectedGunIndex);
  t.Method("UpdateSelectedPaintIndex", &GameManager::UpdateSelectedPaintIndex);
  t.Method("UpdateTotalGameOvers", &GameManager::UpdateTotalGameOvers);
  t.Method("UpdatePlayedLevels", &GameManager::UpdatePlayedLevels);
  t.Method("UpdateTotalGuns", &GameManager::UpdateTotalGuns);
  t.Method("UpdateTotalPaintBalls", &GameManager::UpdateTotalPaintBalls);
  t.Method("UpdateTotalGamePlayTime", &GameManager::UpdateTotalGamePlayTime);
  t.Method("UpdatePlayerControls", &GameManager::UpdatePlayerControls);
  t.Method("UnlockEverything", &GameManager::UnlockEverything);
  t.Method("GetTotalGameOvers", &GameManager::GetTotalGameOvers);
  t.Method("GetTotalCash", &GameManager::GetTotalCash);
  t.Method("GetMostGuns", &GameManager::GetMostGuns);
  t.Method("GetMostPaintBalls", &GameManager::GetMostPaintBalls);
  t.Method("GetMaximumLevelNo", &GameManager::GetMaximumLevelNo);
  t.Method("GetTotalGamePlayTime", &GameManager::GetTotalGamePlayTime);
  t.Method("SetData", &GameManager::SetData);
  t.Method("SetSavedStates", &GameManager::SetSavedStates);
  t.Routine("GamePlayTime", &GameManager::GamePlayTime);
}

GameManager* GameManager::Instance() { return FindAndClaim(_instance); }

// A later scene's copy removes itself before it does anything else.
void GameManager::Awake() { ClaimOrDestroy(_instance, *this); }

void GameManager::Start() {
  IsGameEnded = false;
  IsCurrencyUpdated = false;
  SelectedGun.reset();
  SelectedPaint.reset();
  SelectedLevel.reset();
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

void GameManager::StoreAndSave(const std::string& key, int value) {
  store().SetInt(key, value);
  store().Save();
}

void GameManager::UpdateCurrencyStatus(int value) {
  Currency += value;
  StoreAndSave(GameUtils::TAG_CURRENCY, Currency);
  IsCurrencyUpdated = true;
}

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

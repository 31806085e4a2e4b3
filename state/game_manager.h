#pragma once
// The game state that lives for the whole run: cash, selections, the catalog
// lists with their lock flags and the flags scenes pass to each other. It is
// written through to the store, each change followed by a save.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflection.h"
#include "state/data_provider.h"

namespace hf {

class PrefStore;

class GameManager : public Component {
  HF_COMPONENT(GameManager)
 public:
  GunList GunsDataList;
  PaintList PaintsDataList;
  LevelList LevelsDataList;
  bool IsCurrencyUpdated = false;  // one-shot: the first cash label to refresh clears it
  int Currency = 0;
  int SelectedGunIndex = 0;
  int SelectedPaintIndex = 0;
  std::shared_ptr<LevelItem> SelectedLevel;  // records of the lists above, or none
  std::shared_ptr<GunItem> SelectedGun;
  std::shared_ptr<PaintItem> SelectedPaint;
  bool IsGameEnded = false;
  bool IsHomeClick = false;
  bool IsNextClick = false;

  // The manager of the loaded scenes; never made here: the first scene holds one.
  static GameManager* Instance();

  void Awake() override;
  void Start() override;

  void UpdateCurrencyStatus(int value);
  void UpdateSelectedGunIndex(int index);
  void UpdateSelectedPaintIndex(int index);
  void UpdateTotalGameOvers();
  void UpdatePlayedLevels();
  void UpdateTotalGuns();
  void UpdateTotalPaintBalls();
  void UpdateTotalGamePlayTime();
  void UpdatePlayerControls(int value);
  void UnlockEverything();

  int GetTotalGameOvers();
  int GetTotalCash();
  int GetMostGuns();
  int GetMostPaintBalls();
  int GetMaximumLevelNo();
  int GetTotalGamePlayTime();

  // The start-up steps.
  void SetData();
  void SetSavedStates();
  Routine GamePlayTime();

 private:
  PrefStore& store() const;
  void StoreAndSave(std::string_view key, int value);
  int AddOneTo(const char* key);  // in memory only
  int AddOneAndSave(const char* key);
  void RestoreLevelLocks();
  void UnlockAllLevels();

  static Ref<GameManager> _instance;
};

}  // namespace hf

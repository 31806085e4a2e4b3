#pragma once
// The screens of the level scene around the match: the play panel with the
// pause button, the pause screen, the win screen and the fail screen. It
// carries out a win or a loss that the level manager decides: reward, unlock
// and save (or the loss count) first, then the sound, time stopped, an
// interstitial, and only then the result screen.
#include "menus/settings_controls.h"
#include "platform/core/reflection.h"
#include "platform/ui/text.h"

namespace hf {

class PlayUI : public SettingsControlsScreen {
  HF_COMPONENT(PlayUI)
 public:
  ObjectRef PlayPanel;
  ObjectRef PausePanel;
  ObjectRef LevelCompletePanel;
  ObjectRef LevelFailPanel;
  Ref<Text> CashEarnedText;
  Ref<Text> CurrencyText;
  int NextLevelIndex = 0;  // zero-based index of the level after the one just won
  // The match's figures on the win and fail screens, and why a loss was lost (level/match_figures.h).
  Ref<Text> WinFiguresText;
  Ref<Text> FailFiguresText;
  Ref<Text> LossReasonText;

  static PlayUI* Instance();

  void Awake() override;
  // A match the player cannot see or reach (focus lost, phone upright) pauses at once.
  void Update() override;

  void LevelComplete();
  void LevelFail();
  void SaveGameStatus();
  void SetData();
  Routine WaitForAdOnComplete();
  Routine WaitForAdOnFail();
  Routine WaitForAdOnPause();

  void OnPauseButtonClick();
  // The pause screen at once, without the pause button's interstitial: that ad is for a pause the player chose.
  void PauseWithoutAd();
  void OnResumeButtonClick();
  void OnReplayButtonClick();
  void OnGarageButtonClick();
  void OnNextLevelButtonClick();
  void OnPrivacyPolicyButtonClick();
  void OnMoreGamesButtonClick();
  void OnShareButtonClick();
  void OnRateUsButtonClick();

 private:
  static void SetActive(const ObjectRef& object, bool active);
  Routine WaitForAdThenOpen(ObjectRef panel);
  void SetTimeScale(float scale);
  void LeaveLevelFor(const std::string& scene);
  // play_ui_figures.cpp
  void ShowMatchFigures(Text* label);
  void ShowLossReason();

  static Ref<PlayUI> _instance;
};

}  // namespace hf

// The level screens' buttons: pause and resume, the three ways out of the
// level, the shared settings controls and the outward links.
#include "level/play_ui.h"

#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"

namespace hf {
namespace {

constexpr const char* kLevelScene = "GamePlay";
constexpr const char* kMenuScene = "MainMenu";

void PlayClick() {
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonClickSound();
}

using LinkAction = void (FeedbackMoreGamesGenericShareManager::*)();

void FollowLink(LinkAction action) {
  if (auto* links = FeedbackMoreGamesGenericShareManager::Instance()) (links->*action)();
  PlayClick();
}

}  // namespace

// Each pause shows an interstitial before the pause screen; no click sound here.
void PlayUI::OnPauseButtonClick() {
  SetActive(PlayPanel, false);
  StartRoutine("WaitForAdOnPause");
  SetData();
  SetTimeScale(0);
}

void PlayUI::PauseWithoutAd() {
  SetActive(PlayPanel, false);
  SetActive(PausePanel, true);
  SetData();
  SetTimeScale(0);
}

void PlayUI::OnResumeButtonClick() {
  PlayClick();
  SetActive(PlayPanel, true);
  SetActive(PausePanel, false);
  SetTimeScale(1);
}

// The selected level is kept, so the same level starts again.
void PlayUI::OnReplayButtonClick() {
  PlayClick();
  LeaveLevelFor(kLevelScene);
}

void PlayUI::OnGarageButtonClick() {
  PlayClick();
  if (auto* game = GameManager::Instance()) game->IsHomeClick = true;
  LeaveLevelFor(kMenuScene);
}

void PlayUI::OnNextLevelButtonClick() {
  PlayClick();
  if (auto* game = GameManager::Instance()) game->IsNextClick = true;
  LeaveLevelFor(kMenuScene);
}

// Every way out restarts time and clears the ended match before the next scene loads.
void PlayUI::LeaveLevelFor(const std::string& scene) {
  SetTimeScale(1);
  if (auto* game = GameManager::Instance()) game->IsGameEnded = false;
  engine().scenes().LoadScene(scene);
}

void PlayUI::OnLowGraphicsButtonClick() { ApplyQualityChoice(0, Glows()); }
void PlayUI::OnMediumGraphicsButtonClick() { ApplyQualityChoice(1, Glows()); }
void PlayUI::OnHighGraphicsButtonClick() { ApplyQualityChoice(2, Glows()); }
void PlayUI::OnSoundsOnOffButtonClick(int s) { ApplySoundChoice(s, Glows()); }

void PlayUI::OnPrivacyPolicyButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenPrivacyPolicy); }
void PlayUI::OnMoreGamesButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenMoreGames); }
void PlayUI::OnShareButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenShareIt); }
void PlayUI::OnRateUsButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenFeedback); }

}  // namespace hf

// The level screens' buttons: pause and resume, the three ways out of the
// level and the outward links; the settings controls are the shared ones.
#include "level/play_ui.h"

#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "state/game_manager.h"

namespace hf {
namespace {

constexpr const char* kLevelScene = "GamePlay";
constexpr const char* kMenuScene = "MainMenu";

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
  PlayClickSound();
  SetActive(PlayPanel, true);
  SetActive(PausePanel, false);
  SetTimeScale(1);
}

// The selected level is kept, so the same level starts again.
void PlayUI::OnReplayButtonClick() {
  PlayClickSound();
  LeaveLevelFor(kLevelScene);
}

void PlayUI::OnGarageButtonClick() {
  PlayClickSound();
  if (auto* game = GameManager::Instance()) game->IsHomeClick = true;
  LeaveLevelFor(kMenuScene);
}

void PlayUI::OnNextLevelButtonClick() {
  PlayClickSound();
  if (auto* game = GameManager::Instance()) game->IsNextClick = true;
  LeaveLevelFor(kMenuScene);
}

// Every way out restarts time and clears the ended match before the next scene loads.
void PlayUI::LeaveLevelFor(const std::string& scene) {
  SetTimeScale(1);
  if (auto* game = GameManager::Instance()) game->IsGameEnded = false;
  engine().scenes().LoadScene(scene);
}

void PlayUI::OnPrivacyPolicyButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenPrivacyPolicy); }
void PlayUI::OnMoreGamesButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenMoreGames); }
void PlayUI::OnShareButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenShareIt); }
void PlayUI::OnRateUsButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenFeedback); }

}  // namespace hf

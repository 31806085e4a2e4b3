#include <string>

#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "presentation/feedback_more_games_generic_share_manager.h"

namespace hf {

namespace {

constexpr int kExitCountdownSeconds = 5;

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (auto* b = button.get()) b->interactable = interactable;
}

}  // namespace

void MainMenu::ReflectExitAndLinks(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, OnExitButtonClick);
  HF_METHOD(t, OnExitYesNoButtonClick);
  HF_ROUTINE(t, ExitWait);
  HF_METHOD(t, OnLeaderBoardButtonClick);
  HF_METHOD(t, OnPrivacyPolicyButtonClick);
  HF_METHOD(t, OnMoreGamesButtonClick);
  HF_METHOD(t, OnRateUsButtonClick);
  HF_METHOD(t, OnShareButtonClick);
}

// A countdown left over from a pop-up closed and reopened within one second
// would count on alongside the new one, so it is stopped first.
void MainMenu::OnExitButtonClick() {
  SetShown(ExitPanel, true);
  Ads().ShowBigBanner();
  StopRoutine(exitWait_);
  exitWait_ = StartRoutine(ExitWait());
  PlayClickSound();
}

// "YES 05" ... "YES 01" one second apart, then "YES" and the button works.
Routine MainMenu::ExitWait() {
  SetInteractable(YesButtonOnExit, false);
  YesButtonInteractTime = kExitCountdownSeconds;
  for (;;) {
    if (YesButtonInteractTime <= 0) {
      SetLabel(TimerOnYesButton, "YES");
      SetInteractable(YesButtonOnExit, true);
      co_return;
    }
    if (!IsShownInScene(ExitPanel)) co_return;
    SetLabel(TimerOnYesButton, "YES 0" + std::to_string(YesButtonInteractTime));
    --YesButtonInteractTime;
    co_await WaitSeconds(1);
  }
}

void MainMenu::OnExitYesNoButtonClick(std::string e) {
  PlayClickSound();
  if (e == "No") {
    Ads().HideBigBanner();
    SetShown(ExitPanel, false);
  } else if (e == "Yes") {
    engine().Get<Application>().Quit();
  }
}

// No leaderboard service: the button does nothing, not even the click.
void MainMenu::OnLeaderBoardButtonClick() {}

void MainMenu::OnPrivacyPolicyButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenPrivacyPolicy); }

void MainMenu::OnMoreGamesButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenMoreGames); }

void MainMenu::OnRateUsButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenFeedback); }

void MainMenu::OnShareButtonClick() { FollowLink(&FeedbackMoreGamesGenericShareManager::OpenShareIt); }

}  // namespace hf

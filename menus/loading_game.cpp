#include "menus/loading_game.h"

#include "advertising/ads_manager.h"
#include "menus/menu_steps.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/pref_store.h"
#include "presentation/feedback_more_games_generic_share_manager.h"

namespace hf {

HF_DEFINE_COMPONENT(LoadingGame)
void LoadingGame::Reflect(TypeBuilder<LoadingGame>& t) {
  HF_FIELD(t, LoadingPanel);
  HF_FIELD(t, PrivacyPanel);
  HF_FIELD(t, LoadingFillBar);
  HF_METHOD(t, OnPrivacyPolicyButtonClick);
  HF_METHOD(t, OnPrivacyPolicyAcceptButtonClick);
  HF_ROUTINE(t, LoadingMain);
  HF_METHOD(t, ShowAds);
}

namespace {

constexpr double kHoldSeconds = 5;
constexpr float kBannersAfterSeconds = 3;

}  // namespace

// Until the policy is accepted nothing loads: only the privacy panel shows.
void LoadingGame::Awake() {
  engine().clock().SetTimeScale(1);
  if (engine().store().GetString(kPrivacyAcceptedKey, "No") == "Yes") {
    StartRoutine(LoadingMain());
    return;
  }
  SetShown(LoadingPanel, false);
  SetShown(PrivacyPanel, true);
}

void LoadingGame::OnPrivacyPolicyButtonClick() {
  if (auto* links = FeedbackMoreGamesGenericShareManager::Instance()) links->OpenPrivacyPolicy();
}

// Not saved here: the acceptance lasts from the store's next save on.
void LoadingGame::OnPrivacyPolicyAcceptButtonClick() {
  engine().store().SetString(kPrivacyAcceptedKey, "Yes");
  StartRoutine(LoadingMain());
}

// From an empty bar: 51 steps (5.1 s), then a 5 s hold.
Routine LoadingGame::LoadingMain() {
  Invoke("ShowAds", kBannersAfterSeconds);
  SetShown(LoadingPanel, true);
  SetShown(PrivacyPanel, false);
  while (StepFill(LoadingFillBar)) co_await WaitSeconds(kFillStepSeconds);
  co_await WaitSeconds(kHoldSeconds);
  engine().scenes().LoadScene("MainMenu");
}

void LoadingGame::ShowAds() {
  auto& ads = *AdsManager::Instance();
  ads.ShowSimpleBannerOnTop();
  ads.ShowBigBanner();
}

}  // namespace hf

// Cash for ads: the free-coins offer (a rewarded video), the rewarded
// interstitial offered after a level, and the daily rewards panel. The ads
// manager routes outcomes back here by the tag written before each show.
#include <string>

#include "menus/main_menu.h"
#include "menus/menu_steps.h"

namespace hf {

namespace {

constexpr int kRewardCash = 500;
constexpr const char* kVideoTag = "FreeCoinsRV";
constexpr const char* kInterstitialTag = "FreeCoinsRI";

void Pay(int cash) {
  if (auto* game = GameManager::Instance()) game->UpdateCurrencyStatus(cash);
}

}  // namespace

void MainMenu::ReflectRewards(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, OnFreeCoinsBtnClick);
  HF_METHOD(t, OnFreeCoinsYesNoBtnClick);
  HF_METHOD(t, GiveRewardAfterRewardedVideoAd);
  HF_ROUTINE(t, ShowRewardedInterstitialPopup);
  HF_METHOD(t, OnSkipRewardedInterBtnClick);
  HF_METHOD(t, GiveRewardAfterRewardedInterAd);
  HF_METHOD(t, OnDailyRewardsButtonClick);
  HF_METHOD(t, OnBackFromDailyRewardPanelClick);
}

void MainMenu::OnFreeCoinsBtnClick() {
  SetShown(FreeCoinsPanel, true);
  PlayClickSound();
}

// "Yes" leaves the pop-up open: it closes when the reward is paid.
void MainMenu::OnFreeCoinsYesNoBtnClick(std::string FreeCoins) {
  if (FreeCoins == "Yes") {
    Ads().RewardedAdFor = kVideoTag;
    Ads().ShowRewardedVideoAd();
  } else if (FreeCoins == "No") {
    SetShown(FreeCoinsPanel, false);
  }
  PlayClickSound();
}

void MainMenu::GiveRewardAfterRewardedVideoAd() {
  SetShown(FreeCoinsPanel, false);
  Pay(kRewardCash);
  ShowNotification(CashGotMsg);
}

// "Video will show in 05" ... "01" a second apart, then the ad, unless the
// player skipped meanwhile. The countdown is not reset during a visit.
Routine MainMenu::ShowRewardedInterstitialPopup() {
  SetShown(RewardedInterPopup, true);
  for (;;) {
    if (RewardedInterTime <= 0) {
      if (IsShownInScene(RewardedInterPopup)) {
        Ads().RewardedAdFor = kInterstitialTag;
        Ads().ShowRewardedInterstitialAd();
      }
      SetShown(RewardedInterPopup, false);
      co_return;
    }
    if (!IsShownInScene(RewardedInterPopup)) co_return;
    SetLabel(RewardedInterTimerText, "Video will show in 0" + std::to_string(RewardedInterTime));
    --RewardedInterTime;
    co_await WaitSeconds(1);
  }
}

void MainMenu::OnSkipRewardedInterBtnClick() {
  SetShown(RewardedInterPopup, false);
  PlayClickSound();
}

void MainMenu::GiveRewardAfterRewardedInterAd() {
  Pay(kRewardCash);
  ShowNotification(CashGotMsg);
}

void MainMenu::ShowNoAdNotification() { ShowNotification(NoAdMsg); }

void MainMenu::OnDailyRewardsButtonClick() {
  AdjustPanel(DailyRewardsPanel, MainPanel);
  PlayClickSound();
}

void MainMenu::OnBackFromDailyRewardPanelClick() {
  AdjustPanel(MainPanel, DailyRewardsPanel);
  PlayClickSound();
}

}  // namespace hf

#include <string>

#include "advertising/cp_interstitial_ad.h"
#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "platform/core/engine.h"
#include "platform/tween/tween_system.h"
#include "state/shop_purchase.h"

namespace hf {

HF_DEFINE_COMPONENT(MainMenu)

Ref<MainMenu> MainMenu::_instance;

namespace {

constexpr float kMenuMusicVolume = 0.4f;

}  // namespace

void MainMenu::Reflect(TypeBuilder<MainMenu>& t) {
  ReflectFields(t);
  ReflectShell(t);
  ReflectExitAndLinks(t);
  ReflectSettings(t);
  ReflectGunShop(t);
  ReflectPaintShop(t);
  ReflectLevelSelection(t);
  ReflectRewards(t);
}

void MainMenu::ReflectFields(TypeBuilder<MainMenu>& t) {
  t.Field("EaseInwards", &MainMenu::EaseInwards);
  t.Field("EaseOutwards", &MainMenu::EaseOutwards);
  t.Field("InTime", &MainMenu::InTime);
  t.Field("CPInterAd", &MainMenu::CPInterAd);
  t.Field("MainPanel", &MainMenu::MainPanel);
  t.Field("GunSelectionPanel", &MainMenu::GunSelectionPanel);
  t.Field("PaintSelectionPanel", &MainMenu::PaintSelectionPanel);
  t.Field("MainAnimatedCamera", &MainMenu::MainAnimatedCamera);
  t.Field("GunsAndCamera", &MainMenu::GunsAndCamera);
  t.Field("MainCanvas", &MainMenu::MainCanvas);
  t.Field("SettingsPanel", &MainMenu::SettingsPanel);
  t.Field("DailyRewardsPanel", &MainMenu::DailyRewardsPanel);
  t.Field("LevelsSelectionPanel", &MainMenu::LevelsSelectionPanel);
  t.Field("LoadingPanel", &MainMenu::LoadingPanel);
  t.Field("LoadingFillBar", &MainMenu::LoadingFillBar);
  t.Field("LevelsButtons", &MainMenu::LevelsButtons);
  t.Field("GunSelectButton", &MainMenu::GunSelectButton);
  t.Field("GunBuyButton", &MainMenu::GunBuyButton);
  t.Field("GunBuyPriceText", &MainMenu::GunBuyPriceText);
  t.Field("PaintSelectButton", &MainMenu::PaintSelectButton);
  t.Field("PaintBuyButton", &MainMenu::PaintBuyButton);
  t.Field("PaintBuyPriceText", &MainMenu::PaintBuyPriceText);
  t.Field("CashTextOnMain", &MainMenu::CashTextOnMain);
  t.Field("CashTextOnSettings", &MainMenu::CashTextOnSettings);
  t.Field("CashTextOnDailyRewards", &MainMenu::CashTextOnDailyRewards);
  t.Field("CashTextOnGunSelection", &MainMenu::CashTextOnGunSelection);
  t.Field("CashTextOnPaintSelection", &MainMenu::CashTextOnPaintSelection);
  t.Field("CashTextOnLevelSelection", &MainMenu::CashTextOnLevelSelection);
  t.Field("LevelDescriptionText", &MainMenu::LevelDescriptionText);
  ReflectGlows(t);
  t.Field("NewGunMsg", &MainMenu::NewGunMsg);
  t.Field("NoCash", &MainMenu::NoCash);
  t.Field("NewPaintMsg", &MainMenu::NewPaintMsg);
  t.Field("CashGotMsg", &MainMenu::CashGotMsg);
  t.Field("NoAdMsg", &MainMenu::NoAdMsg);
  t.Field("PaintBallMat", &MainMenu::PaintBallMat);
  t.Field("PaintBallImages", &MainMenu::PaintBallImages);
  t.Field("Guns", &MainMenu::Guns);
  t.Field("Levels", &MainMenu::Levels);
  t.Field("LevelButtonGlow", &MainMenu::LevelButtonGlow);
  t.Field("SelectedGunIndex", &MainMenu::SelectedGunIndex);
  t.Field("MaxLevelUnlockedIndex", &MainMenu::MaxLevelUnlockedIndex);
  t.Field("SelectedPaintIndex", &MainMenu::SelectedPaintIndex);
  t.Field("IsPopUpAdShown", &MainMenu::IsPopUpAdShown);
  t.Field("FreeCoinsPanel", &MainMenu::FreeCoinsPanel);
  t.Field("RewardedInterPopup", &MainMenu::RewardedInterPopup);
  t.Field("RewardedInterTimerText", &MainMenu::RewardedInterTimerText);
  t.Field("RewardedInterTime", &MainMenu::RewardedInterTime);
  t.Field("ExitPanel", &MainMenu::ExitPanel);
  t.Field("YesButtonInteractTime", &MainMenu::YesButtonInteractTime);
  t.Field("YesButtonOnExit", &MainMenu::YesButtonOnExit);
  t.Field("TimerOnYesButton", &MainMenu::TimerOnYesButton);
}

void MainMenu::ReflectShell(TypeBuilder<MainMenu>& t) {
  t.Method("ShowMenuView", &MainMenu::ShowMenuView);
  t.Method("ShowShowcaseView", &MainMenu::ShowShowcaseView);
  t.Method("UpdateCash", &MainMenu::UpdateCash);
  t.Method("HideNotification", &MainMenu::HideNotification);
}

// How the player arrived decides what the visit starts with: from the loading
// scene the main panel as laid out; from a level's home button the main panel
// and the reward offer; from its next-level button the gun shop and the offer.
void MainMenu::Awake() {
  _instance = this;
  engine().Get<RewardReceiverSlot>().Register(*this);
  if (auto* sound = SoundManager::Instance())
    if (auto* music = sound->BackgroundLoop.get()) music->volume = kMenuMusicVolume;
  Ads().HideBigBanner();
  ColourWithChosenPaint();
  auto* game = GameManager::Instance();
  if (!game) return;
  if (game->IsHomeClick) {
    game->IsHomeClick = false;
    StartRoutine(ShowRewardedInterstitialPopup());
    return;
  }
  if (game->IsNextClick) {
    AdjustPanel(GunSelectionPanel, MainPanel);
    ShowShowcaseView();
    SetGunData();
    StartRoutine(ShowRewardedInterstitialPopup());
  }
}

void MainMenu::Start() {
  engine().Get<TweenSystem>().Init();
  engine().clock().SetTimeScale(1);
  UpdateCash();
  SetSettingsData();
}

void MainMenu::OnDestroy() { engine().Get<RewardReceiverSlot>().Unregister(*this); }

bool MainMenu::Bought(PurchaseResult result) {
  if (result == PurchaseResult::ShortOfCash) SetShown(FreeCoinsPanel, true);
  return result == PurchaseResult::Bought;
}

void MainMenu::ShowBought(const ObjectRef& selectButton, const ObjectRef& buyButton) {
  SetShown(selectButton, true);
  SetShown(buyButton, false);
  UpdateCash();
}

// The cash notice is one-shot: whichever screen sees it first refreshes and clears it.
void MainMenu::Update() {
  auto* game = GameManager::Instance();
  if (!game || !game->IsCurrencyUpdated) return;
  UpdateCash();
  game->IsCurrencyUpdated = false;
}

// Panels are moved, never deactivated: one that left comes back from where it went.
void MainMenu::AdjustPanel(const ObjectRef& InObj, const ObjectRef& OutObj) {
  panelsLeft_.Enter(InObj);
  panelsLeft_.Leave(OutObj);
  auto& tweens = engine().Get<TweenSystem>();
  tweens.MoveLocalX(InObj, kPanelInX, InTime).SetEase(EaseInwards);
  tweens.MoveLocalX(OutObj, kPanelOutX, InTime).SetEase(EaseOutwards);
}

// Always canvas first, then the showcase, then the backdrop camera.
void MainMenu::SetView(CanvasRenderMode mode, bool showcase) {
  if (auto* canvas = MainCanvas.get()) canvas->renderMode = mode;
  SetShown(GunsAndCamera, showcase);
  SetShown(MainAnimatedCamera, !showcase);
}

void MainMenu::ShowMenuView() { SetView(CanvasRenderMode::ScreenSpaceOverlay, false); }

void MainMenu::ShowShowcaseView() { SetView(CanvasRenderMode::ScreenSpaceCamera, true); }

void MainMenu::UpdateCash() {
  auto* game = GameManager::Instance();
  if (!game) return;
  std::string cash = std::to_string(game->Currency);
  for (auto* label : {&CashTextOnMain, &CashTextOnSettings, &CashTextOnDailyRewards, &CashTextOnGunSelection,
                      &CashTextOnPaintSelection, &CashTextOnLevelSelection})
    SetLabel(*label, cash);
}

// The pending hide moves every banner, so a second notice soon after the first leaves early with it.
void MainMenu::ShowNotification(const ObjectRef& InObj) {
  engine().Get<TweenSystem>().MoveLocalY(InObj, kBannerShownY, InTime).SetEase(EaseInwards);
  Invoke("HideNotification", kNotificationSeconds);
}

void MainMenu::HideNotification() {
  auto& tweens = engine().Get<TweenSystem>();
  for (auto* banner : {&NoCash, &NewGunMsg, &NewPaintMsg, &CashGotMsg, &NoAdMsg})
    tweens.MoveLocalY(*banner, kBannerHiddenY, InTime).SetEase(EaseOutwards);
}

}  // namespace hf

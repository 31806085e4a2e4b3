/*
 * Runs the menu scene's life cycle and holds the steps that the shops, settings and reward
 * handlers share. Awake registers the menu for ad rewards and picks the opening panel from the
 * arrival flags in GameManager; Start then fills the cash labels and restores the settings. From
 * there Update refreshes the swatch marks and picks up cash changes. Handlers move between screens
 * through AdjustPanel, which slides two panels and keeps panelsLeft_ in step, so that handlers
 * testing it ignore taps on a panel sliding out.
 */
#include <string>

#include "advertising/cp_interstitial_ad.h"
#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_system.h"
#include "state/shop_purchase.h"

namespace hf {

HF_DEFINE_COMPONENT(MainMenu)

Ref<MainMenu> MainMenu::_instance;

namespace {

constexpr float kMenuMusicVolume = 0.4f;

}  // namespace

// Fields are listed together below, while most methods are registered by the file that defines
// them, so a new handler must be added to its own group's list.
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
  HF_FIELD(t, EaseInwards);
  HF_FIELD(t, EaseOutwards);
  HF_FIELD(t, InTime);
  HF_FIELD(t, CPInterAd);
  HF_FIELD(t, MainPanel);
  HF_FIELD(t, GunSelectionPanel);
  HF_FIELD(t, PaintSelectionPanel);
  HF_FIELD(t, MainAnimatedCamera);
  HF_FIELD(t, GunsAndCamera);
  HF_FIELD(t, MainCanvas);
  HF_FIELD(t, SettingsPanel);
  HF_FIELD(t, DailyRewardsPanel);
  HF_FIELD(t, LevelsSelectionPanel);
  HF_FIELD(t, LoadingPanel);
  HF_FIELD(t, LoadingFillBar);
  HF_FIELD(t, LevelsButtons);
  HF_FIELD(t, GunSelectButton);
  HF_FIELD(t, GunBuyButton);
  HF_FIELD(t, GunBuyPriceText);
  HF_FIELD(t, PaintSelectButton);
  HF_FIELD(t, PaintBuyButton);
  HF_FIELD(t, PaintBuyPriceText);
  HF_FIELD(t, CashTextOnMain);
  HF_FIELD(t, CashTextOnSettings);
  HF_FIELD(t, CashTextOnDailyRewards);
  HF_FIELD(t, CashTextOnGunSelection);
  HF_FIELD(t, CashTextOnPaintSelection);
  HF_FIELD(t, CashTextOnLevelSelection);
  HF_FIELD(t, LevelDescriptionText);
  ReflectGlows(t);
  HF_FIELD(t, NewGunMsg);
  HF_FIELD(t, NoCash);
  HF_FIELD(t, NewPaintMsg);
  HF_FIELD(t, CashGotMsg);
  HF_FIELD(t, NoAdMsg);
  HF_FIELD(t, PaintBallMat);
  HF_FIELD(t, PaintBallImages);
  HF_FIELD(t, Guns);
  HF_FIELD(t, Levels);
  HF_FIELD(t, LevelButtonGlow);
  HF_FIELD(t, SelectedGunIndex);
  HF_FIELD(t, MaxLevelUnlockedIndex);
  HF_FIELD(t, SelectedPaintIndex);
  HF_FIELD(t, IsPopUpAdShown);
  HF_FIELD(t, FreeCoinsPanel);
  HF_FIELD(t, RewardedInterPopup);
  HF_FIELD(t, RewardedInterTimerText);
  HF_FIELD(t, RewardedInterTime);
  HF_FIELD(t, ExitPanel);
  HF_FIELD(t, YesButtonInteractTime);
  HF_FIELD(t, YesButtonOnExit);
  HF_FIELD(t, TimerOnYesButton);
  HF_FIELD(t, GunFigures);
}

void MainMenu::ReflectShell(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, ShowMenuView);
  HF_METHOD(t, ShowShowcaseView);
  HF_METHOD(t, UpdateCash);
  // ShowNotification passes this name to Invoke as a string, so a rename has to change both.
  HF_METHOD(t, HideNotification);
}

// How the player arrived decides what the visit starts with: from the loading
// scene the main panel as laid out; from a level's home button the main panel
// and the reward offer; from its next-level button the gun shop and the offer.
void MainMenu::Awake() {
  _instance = this;
  engine().Get<RewardReceiverSlot>().Register(*this);
  if (auto* sound = SoundManager::Instance())
    if (auto* music = sound->BackgroundLoop.get()) music->volume = kMenuMusicVolume;
  // LoadingLevel leaves the big banner up when it loads the level, so it may still be showing on
  // return.
  Ads().HideBigBanner();
  // Placed before the early returns so that every way of arriving colours the material.
  ColourWithChosenPaint();
  auto* game = GameManager::Instance();
  if (!game) return;
  if (game->IsHomeClick) {
    // Cleared at once, so the next arrival is not taken for another press of the home button.
    game->IsHomeClick = false;
    StartRoutine(ShowRewardedInterstitialPopup());
    return;
  }
  // The flag stays set here: ShowAdOnGunSelection reads it to decide whether this trip still owes
  // an interstitial, and clears it then.
  if (game->IsNextClick) {
    AdjustPanel(GunSelectionPanel, MainPanel);
    ShowShowcaseView();
    SetGunData();
    StartRoutine(ShowRewardedInterstitialPopup());
  }
}

void MainMenu::Start() {
  engine().Get<TweenSystem>().Init();
  // The clock belongs to the engine, so a time scale set elsewhere would otherwise carry over into
  // the menu.
  engine().clock().SetTimeScale(1);
  UpdateCash();
  SetSettingsData();
}

// Pairs with Register in Awake, so the slot does not keep a menu that is gone with its scene.
void MainMenu::OnDestroy() { engine().Get<RewardReceiverSlot>().Unregister(*this); }

// True only for a completed purchase; callers stop on false, before they store a selection or show
// a notice.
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
  // Redone on each update, so a purchase, new cash or another chosen paint needs no refresh call
  // of its own.
  ShowSwatchMarks();
  auto* game = GameManager::Instance();
  if (!game || !game->IsCurrencyUpdated) return;
  UpdateCash();
  game->IsCurrencyUpdated = false;
}

// Panels are moved, never deactivated: one that left comes back from where it went.
void MainMenu::AdjustPanel(const ObjectRef& InObj, const ObjectRef& OutObj) {
  // The marks change before either slide has moved a panel: the incoming one takes taps from the
  // start, the outgoing one none.
  panelsLeft_.Enter(InObj);
  panelsLeft_.Leave(OutObj);
  auto& tweens = engine().Get<TweenSystem>();
  tweens.MoveLocalX(InObj, kPanelInX, InTime).SetEase(EaseInwards);
  tweens.MoveLocalX(OutObj, kPanelOutX, InTime).SetEase(EaseOutwards);
}

// Always canvas first, then the showcase, then the backdrop camera.
void MainMenu::SetView(CanvasRenderMode mode, bool showcase) {
  if (auto* canvas = MainCanvas.get()) canvas->renderMode = mode;
  // Showcase and backdrop camera get opposite states, so one replaces the other.
  SetShown(GunsAndCamera, showcase);
  SetShown(MainAnimatedCamera, !showcase);
}

void MainMenu::ShowMenuView() { SetView(CanvasRenderMode::ScreenSpaceOverlay, false); }

void MainMenu::ShowShowcaseView() { SetView(CanvasRenderMode::ScreenSpaceCamera, true); }

void MainMenu::UpdateCash() {
  auto* game = GameManager::Instance();
  if (!game) return;
  std::string cash = std::to_string(game->Currency);
  // Labels are listed by address to avoid copying the refs; SetLabel skips one that is absent.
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
  // Nothing records which banner is up, so all of them are sent to the hidden position.
  for (auto* banner : {&NoCash, &NewGunMsg, &NewPaintMsg, &CashGotMsg, &NoAdMsg})
    tweens.MoveLocalY(*banner, kBannerHiddenY, InTime).SetEase(EaseOutwards);
}

}  // namespace hf

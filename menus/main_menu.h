#pragma once
// The controller of the "MainMenu" scene: its panels and how the player moves
// between them, the cash shown on every panel, notification banners, the exit
// confirmation and the link buttons (main_menu_shell.cpp and
// main_menu_exit_links.cpp), the gun shop (main_menu_gun_shop.cpp), the paint
// shop (main_menu_paint_shop.cpp), level selection with the loading sequences
// (main_menu_level_selection.cpp), the reward offers (main_menu_rewards.cpp)
// and the shared settings controls (main_menu_settings.cpp). The menu keeps no
// state of its own between visits: that lives in GameManager.
#include <memory>
#include <string>
#include <vector>

#include "advertising/reward_receiver.h"
#include "menus/gun_figures_panel.h"
#include "menus/panels_left.h"
#include "platform/core/reflection.h"
#include "platform/render/material.h"
#include "platform/tween/ease_field.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/settings_controls.h"

namespace hf {

class CPInterstitialAd;
class GameManager;
class GunItem;
enum class PurchaseResult;

// Where panels rest: on screen at local x 0, out of sight at -4000; banners shown at y 200, hidden at 2000.
inline constexpr float kPanelInX = 0;
inline constexpr float kPanelOutX = -4000;
inline constexpr float kBannerShownY = 200;
inline constexpr float kBannerHiddenY = 2000;
inline constexpr float kNotificationSeconds = 2;

class MainMenu : public SettingsControlsScreen, public RewardReceiver {
  HF_COMPONENT(MainMenu)
 public:
  Ease EaseInwards = kDefaultEase;
  Ease EaseOutwards = kDefaultEase;
  float InTime = 1;
  Ref<CPInterstitialAd> CPInterAd;
  ObjectRef MainPanel;
  ObjectRef GunSelectionPanel;
  ObjectRef PaintSelectionPanel;
  ObjectRef MainAnimatedCamera;
  ObjectRef GunsAndCamera;
  Ref<Canvas> MainCanvas;
  ObjectRef SettingsPanel;
  ObjectRef DailyRewardsPanel;
  ObjectRef LevelsSelectionPanel;
  ObjectRef LoadingPanel;
  Ref<Image> LoadingFillBar;
  ObjectRef LevelsButtons;
  ObjectRef GunSelectButton;
  ObjectRef GunBuyButton;
  Ref<Text> GunBuyPriceText;
  ObjectRef PaintSelectButton;
  ObjectRef PaintBuyButton;
  Ref<Text> PaintBuyPriceText;
  Ref<Text> CashTextOnMain;
  Ref<Text> CashTextOnSettings;
  Ref<Text> CashTextOnDailyRewards;
  Ref<Text> CashTextOnGunSelection;
  Ref<Text> CashTextOnPaintSelection;
  Ref<Text> CashTextOnLevelSelection;
  Ref<Text> LevelDescriptionText;
  ObjectRef NewGunMsg;
  ObjectRef NoCash;
  ObjectRef NewPaintMsg;
  ObjectRef CashGotMsg;
  ObjectRef NoAdMsg;
  std::shared_ptr<Material> PaintBallMat;
  std::vector<Ref<Image>> PaintBallImages;
  std::vector<ObjectRef> Guns;
  std::vector<ObjectRef> Levels;
  std::vector<ObjectRef> LevelButtonGlow;
  int SelectedGunIndex = 0;
  int MaxLevelUnlockedIndex = 0;
  int SelectedPaintIndex = 0;
  bool IsPopUpAdShown = false;
  ObjectRef FreeCoinsPanel;
  ObjectRef RewardedInterPopup;
  Ref<Text> RewardedInterTimerText;
  int RewardedInterTime = 5;
  ObjectRef ExitPanel;
  int YesButtonInteractTime = 5;
  Ref<Button> YesButtonOnExit;
  Ref<Text> TimerOnYesButton;
  // Our own: the gun shop's name and figures of the gun on show.
  Ref<GunFiguresPanel> GunFigures;

  // The menu created last; absent once its scene is gone.
  static MainMenu* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Shell: slides, views, cash, notifications.
  void AdjustPanel(const ObjectRef& InObj, const ObjectRef& OutObj);
  void ShowMenuView();
  void ShowShowcaseView();
  void UpdateCash();
  void ShowNotification(const ObjectRef& InObj);
  void HideNotification();

  // Exit confirmation and link buttons.
  void OnExitButtonClick();
  void OnExitYesNoButtonClick(std::string e);
  Routine ExitWait();
  void OnLeaderBoardButtonClick();
  void OnPrivacyPolicyButtonClick();
  void OnMoreGamesButtonClick();
  void OnRateUsButtonClick();
  void OnShareButtonClick();

  // Settings panel.
  void OnSettingsClick();
  void OnBackFromSettingsClick();
  void SetSettingsData();

  // Gun shop.
  void SetGunData();
  void ShowGun();
  void HideGun();
  void UpdateSelectedIndex(int value);
  void OnLeftArrowButtonClicked();
  void OnRightArrowButtonClicked();
  void OnBuyButtonClicked();
  void OnGunSelectClick();
  Routine ShowAdOnGunSelection();
  void OnBackFromGunSelectionClick();

  // Paint shop: choosing and buying paints, the way on to the levels and back.
  void SetPaintProperties(int i);
  void OnPaintBuyButtonClicked();
  void OnPaintSelectionSelectClick();
  void OnBackFromPaintSelectionClick();
  void SetPaintData();

  // Level selection and the loading sequences.
  void OnPlayClick();
  Routine ShowAdOnPlay();
  void CheckLevelsStatus();
  void GetMaxLevelUnlockedIndex();
  void SetLevelsData();
  void OnLevelButtonClick(int level);
  void OnBackFromLevelsClick();
  void LoadLevel();
  Routine LoadingLevel();
  // The core the three loading sequences share: fill the bar, then the interstitial.
  Routine FillThenInterstitial();

  // Rewards.
  void OnFreeCoinsBtnClick();
  void OnFreeCoinsYesNoBtnClick(std::string FreeCoins);
  Routine ShowRewardedInterstitialPopup();
  void OnSkipRewardedInterBtnClick();
  void OnDailyRewardsButtonClick();
  void OnBackFromDailyRewardPanelClick();
  void GiveRewardAfterRewardedVideoAd() override;
  void GiveRewardAfterRewardedInterAd() override;
  void ShowNoAdNotification() override;

 private:
  static void ReflectFields(TypeBuilder<MainMenu>& t);
  static void ReflectShell(TypeBuilder<MainMenu>& t);
  static void ReflectExitAndLinks(TypeBuilder<MainMenu>& t);
  static void ReflectSettings(TypeBuilder<MainMenu>& t);
  static void ReflectGunShop(TypeBuilder<MainMenu>& t);
  static void ReflectPaintShop(TypeBuilder<MainMenu>& t);
  static void ReflectLevelSelection(TypeBuilder<MainMenu>& t);
  static void ReflectRewards(TypeBuilder<MainMenu>& t);

  void SetView(CanvasRenderMode mode, bool showcase);
  std::shared_ptr<GunItem> CatalogGun(int index) const;
  void BrowseGuns(int step);
  void ShowGunFigures();
  void ColourWithChosenPaint();
  void ShowSwatchMarks();
  void EmptyFill();
  bool StartLoadingSequence(Routine (MainMenu::*sequence)());
  // Both shops' buy taps: short cash opens the free-coins offer; true once bought.
  bool Bought(PurchaseResult result);
  // A bought item can be selected now, and the cash shows what it cost.
  void ShowBought(const ObjectRef& selectButton, const ObjectRef& buyButton);

  // Kept by AdjustPanel; the shops and the levels panel ignore taps once left.
  PanelsLeft panelsLeft_;
  RoutineHandle exitWait_;
  RoutineHandle loadingSequence_;
  static Ref<MainMenu> _instance;
};

}  // namespace hf

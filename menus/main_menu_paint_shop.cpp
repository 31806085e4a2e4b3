// The paint shop's way on to the levels panel and back to the gun shop.
#include "advertising/cp_interstitial_ad.h"
#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "platform/core/engine.h"
#include "platform/store/pref_store.h"

namespace hf {

namespace {

bool AdsOnInStore(PrefStore& store) { return store.GetString("IsAdRemoved", "") == "No"; }

}  // namespace

void MainMenu::ReflectPaintShop(TypeBuilder<MainMenu>& t) {
  t.Method("OnPaintSelectionSelectClick", &MainMenu::OnPaintSelectionSelectClick);
  t.Method("OnBackFromPaintSelectionClick", &MainMenu::OnBackFromPaintSelectionClick);
}

// The cross-promotion interstitial comes at most once per visit; each test
// is made only when the one before it holds.
void MainMenu::OnPaintSelectionSelectClick() {
  AdjustPanel(LevelsSelectionPanel, PaintSelectionPanel);
  SetShown(LevelsButtons, true);
  CheckLevelsStatus();
  GetMaxLevelUnlockedIndex();
  auto* promo = CPInterAd.get();
  if (!IsPopUpAdShown && AdsOnInStore(engine().store()) && promo && promo->CanShowAd()) {
    IsPopUpAdShown = true;
    promo->ShowAd();
  }
  PlayClickSound();
}

void MainMenu::OnBackFromPaintSelectionClick() {
  AdjustPanel(GunSelectionPanel, PaintSelectionPanel);
  ShowShowcaseView();
  PlayClickSound();
}

}  // namespace hf

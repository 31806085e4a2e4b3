// The gun shop: one showcase model at a time, browsed with two arrows that wrap
// around. Showing an unlocked gun makes it the stored selection at once, so
// whenever the select button is visible the gun shown is unlocked and stored,
// and the level always equips an unlocked gun. Once the player has left the
// shop (select or back) its buttons do nothing until it is slid in again
// (panels_left.h), so a tap on the panel sliding out cannot show, and store,
// another gun.
#include <string>

#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "platform/engine/engine.h"
#include "platform/kit/weapon_figures.h"
#include "platform/store/pref_store.h"
#include "state/game_utils.h"
#include "state/item_id.h"
#include "state/shop_purchase.h"
#include "state/weapon_slot.h"

namespace hf {

void MainMenu::ReflectGunShop(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, SetGunData);
  HF_METHOD(t, ShowGun);
  HF_METHOD(t, HideGun);
  HF_METHOD(t, UpdateSelectedIndex);
  HF_METHOD(t, OnLeftArrowButtonClicked);
  HF_METHOD(t, OnRightArrowButtonClicked);
  HF_METHOD(t, OnBuyButtonClicked);
  HF_METHOD(t, OnGunSelectClick);
  HF_ROUTINE(t, ShowAdOnGunSelection);
  HF_METHOD(t, OnBackFromGunSelectionClick);
}

namespace {

const ObjectRef* ModelAt(const std::vector<ObjectRef>& guns, int index) {
  return index >= 0 && index < static_cast<int>(guns.size()) ? &guns[index] : nullptr;
}

void SetModelShown(const std::vector<ObjectRef>& guns, int index, bool shown) {
  if (auto* model = ModelAt(guns, index)) SetShown(*model, shown);
}

}  // namespace

std::shared_ptr<GunItem> MainMenu::CatalogGun(int index) const {
  auto* game = GameManager::Instance();
  if (!game || index < 0 || index >= static_cast<int>(game->GunsDataList.size())) return nullptr;
  return game->GunsDataList[index];
}

void MainMenu::SetGunData() {
  auto* game = GameManager::Instance();
  if (!game) return;
  SelectedGunIndex = game->SelectedGunIndex;
  game->SelectedGun = CatalogGun(SelectedGunIndex);
  for (auto& model : Guns) SetShown(model, false);
  ShowGun();
}

void MainMenu::ShowGun() {
  SetModelShown(Guns, SelectedGunIndex, true);
  ShowGunFigures();
  auto* game = GameManager::Instance();
  if (!game || !game->SelectedGun) return;
  if (game->SelectedGun->IsLocked) {
    SetShown(GunSelectButton, false);
    SetLabel(GunBuyPriceText, std::to_string(game->SelectedGun->Price));
    SetShown(GunBuyButton, true);
    return;
  }
  SetShown(GunSelectButton, true);
  SetShown(GunBuyButton, false);
  game->UpdateSelectedGunIndex(SelectedGunIndex);
}

// The figures are the kit's own for the weapon slot the level equips for this gun.
void MainMenu::ShowGunFigures() {
  auto* card = GunFigures.get();
  if (!card) return;
  auto* game = GameManager::Instance();
  auto id = game && game->SelectedGun ? ItemIdNumber(game->SelectedGun->Id) : std::nullopt;
  auto slot = id ? WeaponSlotForGun(*id) : std::nullopt;
  card->Show(slot ? engine().Get<KitWeaponData>().ForSlot(*slot) : std::nullopt);
}

void MainMenu::HideGun() { SetModelShown(Guns, SelectedGunIndex, false); }

void MainMenu::UpdateSelectedIndex(int value) {
  auto* game = GameManager::Instance();
  int count = game ? static_cast<int>(game->GunsDataList.size()) : 0;
  SelectedGunIndex += value;
  if (SelectedGunIndex >= count)
    SelectedGunIndex = 0;
  else if (SelectedGunIndex < 0)
    SelectedGunIndex = count - 1;
}

void MainMenu::BrowseGuns(int step) {
  if (panelsLeft_.HasLeft(GunSelectionPanel)) return;
  HideGun();
  UpdateSelectedIndex(step);
  if (auto* game = GameManager::Instance()) game->SelectedGun = CatalogGun(SelectedGunIndex);
  ShowGun();
  PlayClickSound();
}

void MainMenu::OnLeftArrowButtonClicked() { BrowseGuns(-1); }

void MainMenu::OnRightArrowButtonClicked() { BrowseGuns(+1); }

// Short cash opens the free-coins offer instead; cash equal to the price is enough.
void MainMenu::OnBuyButtonClicked() {
  if (panelsLeft_.HasLeft(GunSelectionPanel)) return;
  PlayClickSound();
  auto* game = GameManager::Instance();
  if (!game || !Bought(BuyShopItem(game->SelectedGun.get(), *game, engine().store()))) return;
  game->UpdateSelectedGunIndex(SelectedGunIndex);
  game->UpdateTotalGuns();
  ShowBought(GunSelectButton, GunBuyButton);
  ShowNotification(NewGunMsg);
}

void MainMenu::OnGunSelectClick() {
  if (panelsLeft_.HasLeft(GunSelectionPanel)) return;
  StartLoadingSequence(&MainMenu::ShowAdOnGunSelection);
  PlayClickSound();
}

// After a normal play sequence this trip's interstitial has been shown already;
// arriving with the next-level button it has not, so it comes here, once.
Routine MainMenu::ShowAdOnGunSelection() {
  ShowMenuView();
  auto* game = GameManager::Instance();
  if (!game || !game->IsNextClick) {
    AdjustPanel(PaintSelectionPanel, GunSelectionPanel);
    co_return;
  }
  game->IsNextClick = false;
  EmptyFill();
  AdjustPanel(LoadingPanel, GunSelectionPanel);
  co_await WaitSeconds(kLoadingLeadSeconds);
  Ads().ShowBigBanner();
  auto core = FillThenInterstitial();
  co_await RunToEnd(core);
  Ads().HideBigBanner();
  AdjustPanel(PaintSelectionPanel, LoadingPanel);
}

void MainMenu::OnBackFromGunSelectionClick() {
  if (panelsLeft_.HasLeft(GunSelectionPanel)) return;
  AdjustPanel(MainPanel, GunSelectionPanel);
  ShowMenuView();
  PlayClickSound();
}

}  // namespace hf

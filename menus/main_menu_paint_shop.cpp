// The paint shop: swatches choose a paint, a locked one can be bought, the
// select button leads on to the levels panel and back goes to the gun shop.
// The chosen colour reaches the level scene only through the shared paint
// material. Choosing an unlocked paint is kept in memory; only a purchase
// stores the selection. Once left (select or back) the shop takes no taps
// until it is slid in again (panels_left.h): its buttons are still on screen
// while it slides out.
#include <memory>
#include <string>
#include <vector>

#include "advertising/cp_interstitial_ad.h"
#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "menus/swatch_marks.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "state/game_utils.h"
#include "state/paint_item.h"
#include "state/shop_purchase.h"

namespace hf {

namespace {

bool AdsOnInStore(PrefStore& store) { return store.GetString("IsAdRemoved", "") == "No"; }

std::shared_ptr<PaintItem> CatalogPaint(const GameManager& game, int index) {
  if (index < 0 || index >= static_cast<int>(game.PaintsDataList.size())) return nullptr;
  return game.PaintsDataList[index];
}

// The paint colours are the swatches' own colours.
void ColourMaterial(const std::shared_ptr<Material>& material, const std::vector<Ref<Image>>& swatches, int index) {
  if (!material || index < 0 || index >= static_cast<int>(swatches.size())) return;
  if (auto* swatch = swatches[index].get()) material->SetMainColor(swatch->color);
}

}  // namespace

void MainMenu::ReflectPaintShop(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, SetPaintProperties);
  HF_METHOD(t, OnPaintBuyButtonClicked);
  HF_METHOD(t, OnPaintSelectionSelectClick);
  HF_METHOD(t, OnBackFromPaintSelectionClick);
  HF_METHOD(t, SetPaintData);
}

// Swatch i (1-based) chooses paint i; a locked paint shows its price and leaves the colour alone.
void MainMenu::SetPaintProperties(int i) {
  if (panelsLeft_.HasLeft(PaintSelectionPanel)) return;
  auto* game = GameManager::Instance();
  auto paint = game ? CatalogPaint(*game, i - 1) : nullptr;
  if (paint) {
    game->SelectedPaint = paint;
    game->SelectedPaintIndex = i - 1;
    SelectedPaintIndex = i - 1;
    SetShown(PaintSelectButton, !paint->IsLocked);
    if (paint->IsLocked) SetLabel(PaintBuyPriceText, std::to_string(paint->Price));
    SetShown(PaintBuyButton, paint->IsLocked);
    if (!paint->IsLocked) ColourMaterial(PaintBallMat, PaintBallImages, SelectedPaintIndex);
  }
  PlayClickSound();
}

// Cash equal to the price is enough; short cash opens the free-coins offer instead.
void MainMenu::OnPaintBuyButtonClicked() {
  if (panelsLeft_.HasLeft(PaintSelectionPanel)) return;
  PlayClickSound();
  auto* game = GameManager::Instance();
  if (!game || !Bought(BuyShopItem(game->SelectedPaint.get(), *game, engine().store()))) return;
  game->UpdateSelectedPaintIndex(SelectedPaintIndex);
  ShowBought(PaintSelectButton, PaintBuyButton);
  ColourMaterial(PaintBallMat, PaintBallImages, SelectedPaintIndex);
  ShowNotification(NewPaintMsg);
}

// The cross-promotion interstitial comes at most once per visit; each test
// is made only when the one before it holds.
void MainMenu::OnPaintSelectionSelectClick() {
  if (panelsLeft_.HasLeft(PaintSelectionPanel)) return;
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
  if (panelsLeft_.HasLeft(PaintSelectionPanel)) return;
  AdjustPanel(GunSelectionPanel, PaintSelectionPanel);
  ShowShowcaseView();
  PlayClickSound();
}

// The material is an asset that starts each run in its default colour, so
// the menu colours it before it is first drawn. At start-up the chosen paint is
// the stored one; later in the run it is the last swatch tapped, which has
// coloured the material already unless it is locked, and then it is left alone.
void MainMenu::ColourWithChosenPaint() {
  auto* game = GameManager::Instance();
  auto paint = game ? CatalogPaint(*game, game->SelectedPaintIndex) : nullptr;
  if (paint && !paint->IsLocked) ColourMaterial(PaintBallMat, PaintBallImages, game->SelectedPaintIndex);
}

// Swatch i's marks follow the catalog paint i, the cash and the paint last chosen.
void MainMenu::ShowSwatchMarks() {
  auto* game = GameManager::Instance();
  if (!game) return;
  for (size_t i = 0; i < PaintBallImages.size(); ++i) {
    auto* swatch = PaintBallImages[i].get();
    auto paint = CatalogPaint(*game, static_cast<int>(i));
    if (!swatch || !paint) continue;
    bool chosen = static_cast<int>(i) == game->SelectedPaintIndex;
    hf::ShowSwatchMarks(swatch->gameObject(), SwatchMarksFor(*paint, game->Currency, chosen), paint->Price);
  }
}

// Only the stored index is copied; the material keeps its colour.
void MainMenu::SetPaintData() {
  if (auto* game = GameManager::Instance()) SelectedPaintIndex = game->SelectedPaintIndex;
}

}  // namespace hf

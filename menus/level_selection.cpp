/*
 * Fills a level choice once on Awake and afterwards only follows cash changes and taps. The chosen
 * level is kept in GameManager, not here: the preselection writes it first and each accepted tap
 * replaces it. Without a GameManager the level steps do nothing.
 */
#include "menus/level_selection.h"

#include <algorithm>

#include "menus/level_choice.h"
#include "menus/menu_steps.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "presentation/settings_controls.h"

namespace hf {

HF_DEFINE_COMPONENT(LevelSelection)
void LevelSelection::Reflect(TypeBuilder<LevelSelection>& t) {
  HF_FIELD(t, CurrencyText);
  HF_FIELD(t, Levels);
  HF_FIELD(t, LevelButtonGlow);
  HF_FIELD(t, MaxLevelUnlockedIndex);
  HF_METHOD(t, SetData);
  HF_METHOD(t, CheckLevelsStatus);
  HF_METHOD(t, GetMaxLevelUnlockedIndex);
  HF_METHOD(t, OnLevelButtonClick);
}

void LevelSelection::Awake() { SetData(); }

// The one-shot cash notice: whichever screen sees it first refreshes and clears it.
void LevelSelection::Update() {
  auto* game = GameManager::Instance();
  if (!game || !game->IsCurrencyUpdated) return;
  ShowStoredCash(engine(), CurrencyText.get());
  game->IsCurrencyUpdated = false;
}

void LevelSelection::SetData() {
  ShowStoredCash(engine(), CurrencyText.get());
  CheckLevelsStatus();
  GetMaxLevelUnlockedIndex();
}

// Only opens buttons: a locked level's button keeps the active state, interactability and lock the
// scene gave it. LevelCount stops at the shorter list, so i is valid in both.
void LevelSelection::CheckLevelsStatus() {
  auto* game = GameManager::Instance();
  if (!game) return;
  for (size_t i = 0; i < LevelCount(*game, Levels); ++i) {
    auto* button = Levels[i].get();
    if (!button) continue;
    // Set before the lock check, so that a locked level's band is updated too.
    ShowCompleted(*button, LevelCompleted(*game, i));
    if (game->LevelsDataList[i]->IsLocked) continue;
    button->SetActive(true);
    if (auto* b = button->GetComponent<Button>()) b->interactable = true;
    if (auto* lock = button->FindChild("Lock")) lock->SetActive(false);
  }
}

void LevelSelection::GetMaxLevelUnlockedIndex() {
  auto* game = GameManager::Instance();
  if (!game) return;
  // A 0-based index: with three levels open and the fourth locked it is 2.
  MaxLevelUnlockedIndex = PreselectHighestUnlocked(*game, Levels, LevelButtonGlow);
}

// Takes a 1-based level: 3 selects entry 2 of the catalog and lights glow 2. Numbers outside the
// catalog leave the selection and highlights alone.
void LevelSelection::OnLevelButtonClick(int level) {
  auto* game = GameManager::Instance();
  if (!game || level < 1 || level > static_cast<int>(game->LevelsDataList.size())) return;
  game->SelectedLevel = game->LevelsDataList[level - 1];
  for (auto& glow : LevelButtonGlow) SetShown(glow, false);
  SetGlowShown(LevelButtonGlow, level - 1, true);
  engine().log().Write(game->SelectedLevel->Id);
  PlayClickSound();
}

}  // namespace hf

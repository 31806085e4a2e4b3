// From the main panel into a level: the play sequence that opens the shops
// behind a loading panel and an interstitial, the levels panel with the
// highest unlocked level preselected, and the sequence that loads "GamePlay".
#include <algorithm>
#include <string>

#include "menus/level_choice.h"
#include "menus/main_menu.h"
#include "menus/menu_steps.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"

namespace hf {

namespace {

constexpr double kBeforeLevelSeconds = 3;

SceneObject* LevelButtonAt(const std::vector<ObjectRef>& buttons, size_t i) {
  return i < buttons.size() ? buttons[i].get() : nullptr;
}

// Tinted with the paint; an unlocked level's button works and drops its lock.
// A completed level says so on its button; the paint stays the button's colour.
void RefreshLevelButton(SceneObject& button, const Color& tint, bool unlocked, bool completed) {
  if (auto* image = button.GetComponent<Image>()) image->color = tint;
  ShowCompleted(button, completed);
  if (!unlocked) return;
  if (auto* b = button.GetComponent<Button>()) b->interactable = true;
  if (auto* lock = button.FindChild("Lock")) lock->SetActive(false);
}

}  // namespace

void MainMenu::ReflectLevelSelection(TypeBuilder<MainMenu>& t) {
  HF_METHOD(t, OnPlayClick);
  HF_ROUTINE(t, ShowAdOnPlay);
  HF_METHOD(t, CheckLevelsStatus);
  HF_METHOD(t, GetMaxLevelUnlockedIndex);
  HF_METHOD(t, SetLevelsData);
  HF_METHOD(t, OnLevelButtonClick);
  HF_METHOD(t, OnBackFromLevelsClick);
  HF_METHOD(t, LoadLevel);
  HF_ROUTINE(t, LoadingLevel);
}

void MainMenu::EmptyFill() {
  if (auto* bar = LoadingFillBar.get()) bar->SetFillAmount(0);
}

// A second tap while a sequence runs would start another on the same bar
// (filling it twice as fast) and ask for a second interstitial: it is ignored.
bool MainMenu::StartLoadingSequence(Routine (MainMenu::*sequence)()) {
  if (engine().scheduler().IsRunning(loadingSequence_)) return false;
  loadingSequence_ = StartRoutine((this->*sequence)());
  return true;
}

void MainMenu::OnPlayClick() {
  StartLoadingSequence(&MainMenu::ShowAdOnPlay);
  PlayClickSound();
}

Routine MainMenu::ShowAdOnPlay() {
  EmptyFill();
  AdjustPanel(LoadingPanel, MainPanel);
  co_await WaitSeconds(kLoadingLeadSeconds);
  Ads().ShowBigBanner();
  auto core = FillThenInterstitial();
  co_await RunToEnd(core);
  Ads().HideBigBanner();
  AdjustPanel(GunSelectionPanel, LoadingPanel);
  ShowShowcaseView();
  if (auto* game = GameManager::Instance()) game->IsNextClick = false;
  SetGunData();
}

// A locked level's button is left as the scene made it: not interactable, lock shown.
void MainMenu::CheckLevelsStatus() {
  auto* game = GameManager::Instance();
  Color tint = PaintBallMat ? PaintBallMat->GetColor("_Color") : Color{1, 1, 1, 1};
  for (size_t i = 0; i < Levels.size(); ++i) {
    auto* button = LevelButtonAt(Levels, i);
    if (!button) continue;
    SetGlowShown(LevelButtonGlow, static_cast<int>(i), false);
    bool open = game && i < game->LevelsDataList.size() && !game->LevelsDataList[i]->IsLocked;
    RefreshLevelButton(*button, tint, open, game && LevelCompleted(*game, i));
  }
}

// Levels unlock in catalog order, so the last unlocked one is just before the first locked one.
void MainMenu::GetMaxLevelUnlockedIndex() {
  auto* game = GameManager::Instance();
  if (!game) return;
  MaxLevelUnlockedIndex = PreselectHighestUnlocked(*game, Levels, LevelButtonGlow);
  if (MaxLevelUnlockedIndex >= 0) SetLabel(LevelDescriptionText, game->SelectedLevel->Description);
}

void MainMenu::SetLevelsData() {
  CheckLevelsStatus();
  GetMaxLevelUnlockedIndex();
}

// No lock test: a locked level's button is not interactable.
void MainMenu::OnLevelButtonClick(int level) {
  if (panelsLeft_.HasLeft(LevelsSelectionPanel)) return;
  auto* game = GameManager::Instance();
  if (!game || level < 1 || level > static_cast<int>(game->LevelsDataList.size())) return;
  game->SelectedLevel = game->LevelsDataList[level - 1];
  for (auto& glow : LevelButtonGlow) SetShown(glow, false);
  SetGlowShown(LevelButtonGlow, level - 1, true);
  SetLabel(LevelDescriptionText, game->SelectedLevel->Description);
  engine().log().Write(game->SelectedLevel->Id);
  PlayClickSound();
}

void MainMenu::OnBackFromLevelsClick() {
  if (panelsLeft_.HasLeft(LevelsSelectionPanel)) return;
  AdjustPanel(PaintSelectionPanel, LevelsSelectionPanel);
  SetShown(LevelsButtons, false);
  PlayClickSound();
}

// The levels panel stays on screen for the sequence's lead, but the player
// has left it: its buttons would change the level, or go back to the shops,
// under the level that is loading.
void MainMenu::LoadLevel() {
  if (panelsLeft_.HasLeft(LevelsSelectionPanel)) return;
  PlayClickSound();
  if (StartLoadingSequence(&MainMenu::LoadingLevel)) panelsLeft_.Leave(LevelsSelectionPanel);
}

// The big banner is left showing into the level.
Routine MainMenu::FillThenInterstitial() {
  while (StepFill(LoadingFillBar)) co_await WaitSeconds(kFillStepSeconds);
  Ads().ShowInterstitial();
  co_await WaitUntil(AdReleased);
}

Routine MainMenu::LoadingLevel() {
  EmptyFill();
  co_await WaitSeconds(kLoadingLeadSeconds);
  Ads().ShowBigBanner();
  AdjustPanel(LoadingPanel, LevelsSelectionPanel);
  auto core = FillThenInterstitial();
  co_await RunToEnd(core);
  co_await WaitSeconds(kBeforeLevelSeconds);
  engine().scenes().LoadScene("GamePlay");
}

}  // namespace hf

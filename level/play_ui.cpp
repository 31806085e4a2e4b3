/*
 * Takes the level screens through a match: each ending hides the play panel, fills in the figures,
 * books the result, marks the match ended and stops time, while a routine waits for the ad and
 * then opens the result panel. LevelManager calls LevelComplete or LevelFail and tests the shared
 * IsGameEnded flag before it decides anything, so setting that flag here is what keeps a match
 * from being decided twice. Update pauses an interrupted match without a button press.
 */
#include "level/play_ui.h"

#include <string>

#include "advertising/ads_manager.h"
#include "platform/engine/engine.h"
#include "platform/store/pref_store.h"
#include "platform/ui/screen.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"
#include "state/game_utils.h"
#include "state/item_id.h"

namespace hf {

HF_DEFINE_COMPONENT(PlayUI)
void PlayUI::Reflect(TypeBuilder<PlayUI>& t) {
  HF_FIELD(t, PlayPanel);
  HF_FIELD(t, PausePanel);
  HF_FIELD(t, LevelCompletePanel);
  HF_FIELD(t, LevelFailPanel);
  ReflectGlows(t);
  HF_FIELD(t, CashEarnedText);
  HF_FIELD(t, CurrencyText);
  HF_FIELD(t, NextLevelIndex);
  HF_FIELD(t, WinFiguresText);
  HF_FIELD(t, FailFiguresText);
  HF_FIELD(t, LossReasonText);
  HF_METHOD(t, LevelComplete);
  HF_METHOD(t, LevelFail);
  HF_METHOD(t, SaveGameStatus);
  HF_METHOD(t, SetData);
  // StartRoutine is given these routine names as strings, so renaming one means changing its
  // StartRoutine call as well.
  HF_ROUTINE(t, WaitForAdOnComplete);
  HF_ROUTINE(t, WaitForAdOnFail);
  HF_ROUTINE(t, WaitForAdOnPause);
  HF_METHOD(t, OnPauseButtonClick);
  HF_METHOD(t, OnResumeButtonClick);
  HF_METHOD(t, OnReplayButtonClick);
  HF_METHOD(t, OnGarageButtonClick);
  HF_METHOD(t, OnNextLevelButtonClick);
  ReflectControls(t);
  HF_METHOD(t, OnPrivacyPolicyButtonClick);
  HF_METHOD(t, OnMoreGamesButtonClick);
  HF_METHOD(t, OnShareButtonClick);
  HF_METHOD(t, OnRateUsButtonClick);
}

Ref<PlayUI> PlayUI::_instance;

PlayUI* PlayUI::Instance() { return _instance.get(); }

namespace {

constexpr int kLocked = 1;
constexpr int kUnlocked = 0;

}  // namespace

void PlayUI::Awake() {
  SetTimeScale(1);
  _instance = this;
  // The big banner the menu shows while the level loads has no place in the match.
  if (auto* ads = AdsManager::Instance()) ads->HideBigBanner();
  if (auto* sound = SoundManager::Instance())
    if (auto* music = sound->BackgroundLoop.get()) music->volume = 0.4f;
  // Left true, the flag would make the level manager pass over wins, hits and countdown ticks in
  // the new match.
  if (auto* game = GameManager::Instance()) game->IsGameEnded = false;
}

void PlayUI::Update() {
  auto* play = PlayPanel.get();
  // Pausing hides the play panel, so this test fails on the following frames and a lasting
  // interruption pauses only once. It also keeps the result screens from being covered.
  if (!play || !play->ActiveSelf() || !engine().Get<Screen>().Interrupted()) return;
  auto* game = GameManager::Instance();
  if (!game || !game->IsGameEnded) PauseWithoutAd();
}

// The reward, the unlock and the save all come before the ad, so quitting during it loses nothing.
void PlayUI::LevelComplete() {
  SetActive(PlayPanel, false);
  ShowMatchFigures(WinFiguresText.get());
  auto* game = GameManager::Instance();
  // Without a selected level there is no reward or unlock, but the match still ends and the win
  // screen still opens.
  if (auto level = game ? game->SelectedLevel : nullptr) {
    if (auto* label = CashEarnedText.get()) label->text = std::to_string(level->MaxReward);
    game->UpdateCurrencyStatus(level->MaxReward);
    SaveGameStatus();
  }
  if (auto* sound = SoundManager::Instance()) sound->PlaySuccess();
  if (game) game->IsGameEnded = true;
  StartRoutine("WaitForAdOnComplete");
  SetTimeScale(0);
}

// A loss pays nothing.
void PlayUI::LevelFail() {
  SetActive(PlayPanel, false);
  ShowMatchFigures(FailFiguresText.get());
  ShowLossReason();
  auto* game = GameManager::Instance();
  if (game) game->UpdateTotalGameOvers();
  if (auto* sound = SoundManager::Instance()) sound->PlayFailure();
  if (game) game->IsGameEnded = true;
  StartRoutine("WaitForAdOnFail");
  SetTimeScale(0);
}

// Level n is followed by the level at index n; the last level unlocks nothing and saves nothing here.
void PlayUI::SaveGameStatus() {
  auto* game = GameManager::Instance();
  auto level = game ? game->SelectedLevel : nullptr;
  auto id = level ? ItemIdNumber(level->Id) : std::nullopt;
  if (!id) return;
  // Ids count from one and the list from zero, so the id of the level just won is already the next
  // one's index: winning level 3 gives index 3, which is level 4.
  NextLevelIndex = *id;
  engine().log().Write(std::to_string(NextLevelIndex) + "NextLevel");
  auto& levels = game->LevelsDataList;
  if (NextLevelIndex < 0 || NextLevelIndex >= static_cast<int>(levels.size()) || !levels[NextLevelIndex]) return;
  auto& next = *levels[NextLevelIndex];
  auto& store = engine().store();
  auto key = LockKeyOf(next.Name);
  // A key never written reads as locked. Winning the same level again finds the key unlocked, so
  // the played-levels count rises only at the first unlock.
  if (store.GetInt(key, kLocked) == kLocked) {
    store.SetInt(key, kUnlocked);
    engine().log().Write("Unlocked");
    game->UpdatePlayedLevels();
  }
  next.IsLocked = false;
  store.Save();
}

void PlayUI::SetData() {
  ShowStoredCash(engine(), CurrencyText.get());
  RestoreSettings(engine(), Glows());
}

Routine PlayUI::WaitForAdOnComplete() { return WaitForAdThenOpen(LevelCompletePanel); }
Routine PlayUI::WaitForAdOnFail() { return WaitForAdThenOpen(LevelFailPanel); }
Routine PlayUI::WaitForAdOnPause() { return WaitForAdThenOpen(PausePanel); }

// Tested once a frame whatever the time scale, so it ends with time stopped.
Routine PlayUI::WaitForAdThenOpen(ObjectRef panel) {
  // The panel is a by-value parameter, so the coroutine keeps its own copy across the wait. The
  // wait looks the ads manager up at each test, and an absent one ends it, so the panel opens even
  // without ads.
  if (auto* ads = AdsManager::Instance()) ads->ShowInterstitial();
  co_await WaitUntil([] {
    auto* ads = AdsManager::Instance();
    return !ads || ads->MoveOnAfterAd();
  });
  SetActive(panel, true);
}

void PlayUI::SetActive(const ObjectRef& object, bool active) {
  if (auto* o = object.get()) o->SetActive(active);
}

void PlayUI::SetTimeScale(float scale) { engine().clock().SetTimeScale(scale); }

}  // namespace hf

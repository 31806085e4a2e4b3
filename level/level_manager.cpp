#include "level/level_manager.h"

#include <string>

#include "level/level_rules.h"
#include "level/play_ui.h"
#include "platform/engine/engine.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"
#include "state/item_id.h"

namespace hf {

HF_DEFINE_COMPONENT(LevelManager)
void LevelManager::Reflect(TypeBuilder<LevelManager>& t) {
  HF_FIELD(t, FPSMain);
  HF_FIELD(t, Arena1);
  HF_FIELD(t, Arena2);
  HF_FIELD(t, Arena3);
  HF_FIELD(t, EnemiesText);
  HF_FIELD(t, TimeText);
  HF_FIELD(t, HealthSlider);
  HF_FIELD(t, Levels);
  HF_FIELD(t, LevelStartPositions);
  HF_FIELD(t, SelectedLevel);
  HF_FIELD(t, NoOfEnemies);
  HF_FIELD(t, TotalEnemiesDied);
  HF_FIELD(t, min);
  HF_FIELD(t, sec);
  HF_FIELD(t, time);
  HF_METHOD(t, SetLevel);
  HF_METHOD(t, UpdateEnemiesStatus);
  HF_METHOD(t, UpdateHealthSlider);
  HF_ROUTINE(t, TimeLeft);
}

Ref<LevelManager> LevelManager::_instance;

LevelManager* LevelManager::Instance() { return _instance.get(); }

namespace {

SceneObject* At(const std::vector<ObjectRef>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void Activate(SceneObject* object) {
  if (object) object->SetActive(true);
}

void ShowTimeLeft(Text* label, int min, int sec) {
  if (label) label->text = FormatTimeLeft(min, sec);
}

}  // namespace

void LevelManager::Awake() {
  _instance = this;
  SetLevel();
  if (auto* sound = SoundManager::Instance())
    if (auto* music = sound->BackgroundLoop.get()) music->volume = 0.1f;
}

// Without a chosen level there is nothing to set up: the scene stays as built and no countdown runs.
void LevelManager::SetLevel() {
  auto* game = GameManager::Instance();
  auto level = game ? game->SelectedLevel : nullptr;
  auto id = level ? ItemIdNumber(level->Id) : std::nullopt;
  if (!id) return;
  SelectedLevel = *id - 1;
  NoOfEnemies = level->TotalEnemies;
  time = level->TimeSeconds;
  PlacePlayer();
  if (SelectedLevel >= 0 && SelectedLevel < kLevelCount) {
    ActivateLevelContent();
    UpdateEnemiesStatus();
  }
  // The whole time shows until the first tick.
  auto whole = SplitMinutes(time);
  ShowTimeLeft(TimeText.get(), whole.min, whole.sec);
  StartRoutine("TimeLeft");
}

// Position, then rotation, then activation: the kit's player starts in its pose.
void LevelManager::PlacePlayer() {
  auto* rig = FPSMain.get();
  if (!rig) return;
  if (auto* start = At(LevelStartPositions, SelectedLevel)) {
    rig->SetWorldPosition(start->WorldPosition());
    rig->SetWorldRotation(start->WorldRotation());
  }
  rig->SetActive(true);
}

void LevelManager::ActivateLevelContent() {
  const ObjectRef* arenas[kArenaCount] = {&Arena1, &Arena2, &Arena3};
  Activate(arenas[ArenaIndexFor(SelectedLevel)]->get());
  Activate(At(Levels, SelectedLevel));
}

// The win comes once, on reaching the count exactly; a match already decided stays decided.
void LevelManager::UpdateEnemiesStatus() {
  if (auto* label = EnemiesText.get())
    label->text = std::to_string(TotalEnemiesDied) + "/" + std::to_string(NoOfEnemies);
  if (TotalEnemiesDied != NoOfEnemies || MatchDecided()) return;
  engine().log().Write("Complete");
  if (auto* screens = PlayUI::Instance()) screens->LevelComplete();
}

void LevelManager::UpdateHealthSlider(float Health) {
  if (MatchDecided()) return;
  if (auto* bar = HealthSlider.get()) bar->SetFillAmount(HealthBarFill(Health));
  if (!IsHealthLost(Health)) return;
  engine().log().Write("LevelFail");
  if (auto* screens = PlayUI::Instance()) screens->LevelFail();
}

// Game seconds: pauses and the result screens (time scale 0) hold the clock.
Routine LevelManager::TimeLeft() {
  if (MatchDecided()) co_return;
  for (;;) {
    co_await WaitSeconds(1);
    // A tick due in the very frame the match was decided must not lose a won level.
    if (!MatchDecided()) CountDownOneSecond();
  }
}

void LevelManager::CountDownOneSecond() {
  time -= 1;
  auto left = SplitMinutes(time);
  min = left.min;
  sec = left.sec;
  ShowTimeLeft(TimeText.get(), min, sec);
  if (time != 0) return;
  if (auto* screens = PlayUI::Instance()) screens->LevelFail();
}

bool LevelManager::MatchDecided() const {
  auto* game = GameManager::Instance();
  return game && game->IsGameEnded;
}

}  // namespace hf

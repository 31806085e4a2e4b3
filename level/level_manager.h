#pragma once
// The rules of one match in the level scene: it sets up the chosen level
// (player pose, arena, enemies, countdown), shows enemies, time and health,
// and decides the match, handing a win or a loss to the level screens.
// Each level scene's object publishes itself as the instance, replacing the
// previous scene's.
#include <vector>

#include "platform/core/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

class LevelManager : public Component {
  HF_COMPONENT(LevelManager)
 public:
  ObjectRef FPSMain;
  ObjectRef Arena1;
  ObjectRef Arena2;
  ObjectRef Arena3;
  Ref<Text> EnemiesText;
  Ref<Text> TimeText;
  Ref<Image> HealthSlider;
  std::vector<ObjectRef> Levels;               // one group per level, in catalog order
  std::vector<ObjectRef> LevelStartPositions;  // the player's start pose per level
  int SelectedLevel = 0;
  int NoOfEnemies = 0;
  int TotalEnemiesDied = 0;  // raised by the kit, once per enemy death
  int min = 0;
  int sec = 0;
  int time = 0;

  static LevelManager* Instance();

  void Awake() override;
  void SetLevel();
  void UpdateEnemiesStatus();
  void UpdateHealthSlider(float Health);
  Routine TimeLeft();

 private:
  void PlacePlayer();
  void ActivateLevelContent();
  void CountDownOneSecond();
  bool MatchDecided() const;

  static Ref<LevelManager> _instance;
};

}  // namespace hf

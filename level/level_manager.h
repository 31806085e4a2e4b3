#pragma once
// The controller of the level scene. Each level scene's object publishes
// itself as the instance, replacing the previous scene's.
#include <vector>

#include "platform/core/reflection.h"

namespace hf {

class LevelManager : public Component {
  HF_COMPONENT(LevelManager)
 public:
  int TotalEnemiesDied = 0;

  static LevelManager* Instance();

  void Awake() override;
  void UpdateEnemiesStatus();
  void UpdateHealthSlider(float value);

  // What the level was told so far; the level rules build on these.
  int enemyStatusUpdates = 0;
  std::vector<float> healthShown;

 private:
  static Ref<LevelManager> _instance;
};

}  // namespace hf

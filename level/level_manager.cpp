#include "level/level_manager.h"

namespace hf {

HF_DEFINE_COMPONENT(LevelManager)

Ref<LevelManager> LevelManager::_instance;

void LevelManager::Reflect(TypeBuilder<LevelManager>& t) {
  t.Field("TotalEnemiesDied", &LevelManager::TotalEnemiesDied);
  t.Method("UpdateEnemiesStatus", &LevelManager::UpdateEnemiesStatus);
  t.Method("UpdateHealthSlider", &LevelManager::UpdateHealthSlider);
}

LevelManager* LevelManager::Instance() { return _instance.get(); }

void LevelManager::Awake() { _instance = this; }

void LevelManager::UpdateEnemiesStatus() { ++enemyStatusUpdates; }

void LevelManager::UpdateHealthSlider(float value) { healthShown.push_back(value); }

}  // namespace hf

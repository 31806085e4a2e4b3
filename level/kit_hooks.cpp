/*
 * Turns the shooter kit's events into steps on the level, sound and game managers, which are
 * looked up afresh on each call. Deaths and hits go to the level manager, which decides the match.
 */
#include "level/kit_hooks.h"

#include "level/equipped_gun.h"
#include "level/level_manager.h"
#include "platform/audio/audio_source.h"
#include "presentation/sound_manager.h"
#include "state/game_manager.h"
#include "state/item_id.h"

namespace hf {

void GameKitHooks::EnemyDied() {
  auto* level = LevelManager::Instance();
  if (!level) return;
  // Raised before the status update, because the win test there compares the two counts for
  // equality: with 5 enemies, the fifth call wins.
  level->TotalEnemiesDied += 1;
  level->UpdateEnemiesStatus();
}

void GameKitHooks::PlayerHit(float remainingHitPoints) {
  if (auto* level = LevelManager::Instance()) level->UpdateHealthSlider(remainingHitPoints);
}

void GameKitHooks::PlayerStarted(const std::vector<AudioSource*>& sources) {
  auto* sound = SoundManager::Instance();
  if (!sound) return;
  for (auto* source : sources)
    if (source) source->outputAudioMixerGroup = sound->GameSound;
}

std::optional<int> GameKitHooks::WeaponSlotToSelect() {
  auto* game = GameManager::Instance();
  auto gun = game ? GunToEquip(*game) : nullptr;
  if (!gun) return std::nullopt;
  auto id = ItemIdNumber(gun->Id);
  return id ? WeaponSlotForGun(*id) : std::nullopt;
}

void InstallShooterKitHooks(Engine& engine) { engine.Get<ShooterKitLink>().Install(std::make_unique<GameKitHooks>()); }

}  // namespace hf

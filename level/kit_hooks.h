#pragma once
// The game's side of the shooter kit's four calls. Each call skips its step
// when the manager it needs is absent.
#include <optional>

#include "platform/kit/shooter_kit_hooks.h"
#include "state/weapon_slot.h"

namespace hf {

class GameKitHooks : public ShooterKitHooks {
 public:
  void EnemyDied() override;
  void PlayerHit(float remainingHitPoints) override;
  // Routes the player's sounds into the game-sound group, so the sound switch silences them too.
  void PlayerStarted(const std::vector<AudioSource*>& sources) override;
  // The slot of the gun chosen in the shop, never a locked one (equipped_gun.h).
  std::optional<int> WeaponSlotToSelect() override;
};

// Called by the app whenever it boots an engine.
void InstallShooterKitHooks(Engine& engine);

}  // namespace hf
